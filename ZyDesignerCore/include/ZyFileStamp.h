#pragma once

#include <string>

// What a document file looked like on disk when this process last read or
// wrote it (device, inode, size and modification time), so that a save can
// tell that someone else replaced or changed the file meanwhile: another
// copy of the program saving the same model, or an editor.
class ZyFileStamp
{
public:
    // Takes the file's present look as the one this process knows.
    static void Remember(const std::string& path);
    // True when the file's look was remembered and the file now looks
    // otherwise; false for a file never read or written here, and for one
    // that is gone (writing it loses nothing).
    static bool ChangedSinceRemembered(const std::string& path);
};
