#pragma once

#include <QString>

// Texts shown to the user, looked up by their string id so that an interface
// language can replace every one of them. The built-in English text is the
// fallback when the active language has none for an id.
class StringTable
{
public:
    enum Id {
        kSocketsFailed = 104,
        kWorkspaceTab = 51449,
        kModelNameColumn = 51450,
        kModelPathColumn = 51451,
        kWorkspaceNameColumn = 51452,
        kWorkspacePathColumn = 51453,
        kNameEmpty = 51473,
        kDontShowAgain = 51524,
        kNameExists = 51475,
        kSameIconExists = 51516,
        kConfirmDelete = 51522,
        kConfirmCut = 51523,
        kStartExists = 51529,
        kConversionMayLoseData = 51543,
        kModelChanged = 51547,
        kLibraryChanged = 51548,
        kWorkspaceChanged = 51549,
        kFileNameEmpty = 51550,
        kInvalidCharInFileName = 51551,
        kInvalidFilePath = 51552,
        kCannotDistinguishFile = 51553,
        kSelectDirectory = 51557,
        kInLinkingLibrary = 51559,
        kReadingModel = 51562,
        kReadingLibrary = 51563,
        kReadingWorkspace = 51564,
        kModelNameExists = 51565,
        kLibraryNameExists = 51566,
        kFileExistsOverwrite = 51568,
        kFileDoesNotExist = 51569,
        kReadOnly = 51570,
        kCannotPasteOnLibrary = 51571,
        kNoAuthorityToWrite = 59400,
        // An id of our own: the refusal to delete an object link that carries
        // messages has always been a fixed text, now kept here so that a
        // language can still replace it.
        kMessagesOnObjectLink = 51998,
        // An id of our own: a save into a folder that is not there names the
        // folder (%1) instead of claiming the user may not write it.
        kFolderDoesNotExist = 51997,
        // An id of our own: Help > Help Content on a desktop that cannot open
        // the help page names the page (%1), so the user can open it by hand.
        kHelpNotOpened = 51996,
        kAppTitle = 0xE000,
        kIdleMessage = 0xE001,
    };

    // The translation context of the string table in a language catalog; the
    // source text of an entry is its id in decimal.
    static constexpr const char* kContext = "StringTable";

    // The text of the id in the active language; empty for an unknown id.
    static QString Text(int id);
    // The built-in English text.
    static QString BuiltIn(int id);
};
