// Text to typed values. Every overload parses into a temporary and writes the
// target only on success: callers set the default first, and text that does
// not parse leaves it. Numbers are base 10 in the classic "C" locale.
//
// Colour text with no blank (U+0020) and at least six UTF-16 units is
// hexadecimal ARGB, with or without a leading "0x"; a text of at most six
// code units ("0x" counted) forces alpha 1, and hexadecimal text that does not parse keeps the colour. Any other
// colour text is three (alpha 1) or four blank-separated floats. A cRect is
// read as x y width height.
#pragma once

#include "tezRect.h"
#include <OgreMath.h>

namespace tez
{
    Float& fromString(Float& _res, const String& _text);
    double& fromString(double& _res, const String& _text);   // read with single precision
    Int& fromString(Int& _res, const String& _text);
    UInt& fromString(UInt& _res, const String& _text);
    UInt16& fromString(UInt16& _res, const String& _text);   // the low 16 bits
    Bool& fromString(Bool& _res, const String& _text);       // begins with true/yes/1 or false/no/0, any case
    Ogre::Degree& fromString(Ogre::Degree& _res, const String& _text);
    Ogre::Radian& fromString(Ogre::Radian& _res, const String& _text);
    cVector2& fromString(cVector2& _res, const String& _text);
    Vector3& fromString(Vector3& _res, const String& _text);
    cRect& fromString(cRect& _res, const String& _text);

    Float& fromString(Float& _res, const UTFString& _text);
    double& fromString(double& _res, const UTFString& _text);
    Int& fromString(Int& _res, const UTFString& _text);
    UInt& fromString(UInt& _res, const UTFString& _text);
    UInt16& fromString(UInt16& _res, const UTFString& _text);
    Bool& fromString(Bool& _res, const UTFString& _text);
    Ogre::Degree& fromString(Ogre::Degree& _res, const UTFString& _text);
    Ogre::Radian& fromString(Ogre::Radian& _res, const UTFString& _text);
    cVector2& fromString(cVector2& _res, const UTFString& _text);
    Vector3& fromString(Vector3& _res, const UTFString& _text);
    cRect& fromString(cRect& _res, const UTFString& _text);
    Color& fromString(Color& _res, const UTFString& _text);
    String& fromString(String& _res, const UTFString& _text);  // its UTF-8 bytes
}
