#pragma once

class QEvent;
class QObject;

// Alt with a letter is a menu's or a button's key, never text: a text box
// that no such key matched would type the letter into what the user wrote
// (Alt+F in a sheet's cell turned "int" into "intf"). The key goes no
// further than this filter then; Alt Gr, which types letters on many
// keyboards, is no Alt here.
class AltKeyText
{
public:
    // For the application's event filter: true when the event was an Alt
    // key with text bound for a text box, which is dropped.
    static bool FilterAppMessage(QObject* watched, QEvent* event);
};
