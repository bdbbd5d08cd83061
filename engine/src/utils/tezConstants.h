// The constants: values that tune the engine for a product and never change
// during a run (window parameters, title, debug switches, profile folder).
// Same file layout and typed access as the user settings, read-only.
#pragma once

#include "tezPropertyStore.h"
#include "tezSingleton.h"

namespace tez
{
    class iConstants : public cSingleton<iConstants>
    {
    public:
        // False, _res unchanged, when the section or the key is missing;
        // otherwise true, also when the text does not parse (then _res is
        // unchanged). ULong and Long are UInt and Int.
        virtual Bool getPropertyT(const String& _section, const String& _name, Color& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, UTFString& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, String& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Vector3& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, cVector2& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Float& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, ULong& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Long& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Bool& _res) = 0;
    };

    class cConstants : public iConstants
    {
    public:
        cConstants();

        // Reads every section and key of the file, then tells the document
        // it has been read. Raises the resource system's exception when the
        // file does not exist.
        void load(const String& _filename);

        Bool getPropertyT(const String& _section, const String& _name, Color& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, UTFString& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, String& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, Vector3& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, cVector2& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, Float& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, ULong& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, Long& _res) override;
        Bool getPropertyT(const String& _section, const String& _name, Bool& _res) override;

        // The same getters with Unicode names; both kinds find the same values.
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, Color& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, UTFString& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, String& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, Vector3& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, cVector2& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, Float& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, ULong& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, Long& _res);
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, Bool& _res);

    private:
        template <typename T>
        Bool getNamed(const String& _section, const String& _name, T& _res);

        String mFileName;
        cPropertyStore mValues;
    };
}
