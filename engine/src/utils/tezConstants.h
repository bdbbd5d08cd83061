// The constants: values that tune the engine for a product and never change
// during a run (window parameters, title, debug switches, profile folder).
// Same file layout and typed access as the user settings, read-only.
#pragma once

#include "tezPropertyGetters.h"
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

    // The getters of iConstants work on the values held as text, written once
    // for every value type by the base.
    class cConstants : public tPropertyGetters<iConstants, PropertyValueTypes>
    {
    public:
        cConstants();

        // Reads every section and key of the file, then tells the document
        // it has been read. Raises the resource system's exception when the
        // file does not exist.
        void load(const String& _filename);

        using tPropertyGetters::getPropertyT;

        // The same getters with Unicode names; both kinds find the same values.
        template <typename T>
        Bool getPropertyT(const UTFString& _section, const UTFString& _name, T& _res)
        {
            return static_cast<iConstants&>(*this).getPropertyT(_section.asUTF8(), _name.asUTF8(), _res);
        }

    private:
        String mFileName;
    };
}
