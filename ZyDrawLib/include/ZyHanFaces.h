#pragma once

// Which face draws the Han letters of a text whose own font has none, in the
// diagrams and in every widget alike. Qt otherwise takes the fallback that
// fontconfig orders for the desktop's locale, which under a C or English
// locale is the Japanese face: under a Chinese interface some letters (值)
// then took their Japanese forms.
class ZyHanFaces
{
public:
    // With true, the Simplified Chinese face (when installed) draws them for
    // every family; with false, the fallbacks are the system's again. Fonts
    // already in use are drawn anew with the faces chosen.
    static void PreferSimplifiedChinese(bool prefer);
};
