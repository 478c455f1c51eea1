#pragma once

// The library's error state: readers record what they drop.
// Codes: 1 no error, 2 a child refused by its owner and deleted,
// 3 a child of an unknown name skipped, 4 a graphic record without a usable
// element identifier deleted.
enum ZyErrorCode : int
{
    ZyErrorNone = 1,
    ZyErrorChildRefused = 2,
    ZyErrorUnknownChild = 3,
    ZyErrorNullElementId = 4,
};

int SetZyLastError(int code);
int ClearZyLastError();
int ResetZyErrorState();
int GetZyLastError();
int GetZyErrorCount();

// Told of every code SetZyLastError records (other than ZyErrorNone); a file
// read listens so that what its readers drop reaches the load report.
// Returns the previous observer; null removes it.
using ZyErrorObserver = void (*)(int code);
ZyErrorObserver SetZyErrorObserver(ZyErrorObserver observer);
