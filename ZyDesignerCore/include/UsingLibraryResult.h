#pragma once

// What attaching a library file to a model or package gave. Every code but
// UsingLibraryAttached leaves the receiving tree unchanged.
enum UsingLibraryResult : int
{
    UsingLibraryAttached = 1,
    // The receiver already has a package of that name or code name.
    UsingLibraryNameExists = 102,
    // The library's identifier, or one of its direct child packages', is
    // already used by the receiver.
    UsingLibraryGuidExists = 103,
    // The file cannot be read as a library (also while another read runs).
    UsingLibraryUnreadable = 201,
    // The library's language is not the receiver's (exact comparison).
    UsingLibraryLanguageDiffers = 301,
};
