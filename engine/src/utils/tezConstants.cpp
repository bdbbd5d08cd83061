#include "tezConstants.h"

#include "tezXmlManager.h"
#include "tezXmlResource.h"

namespace tez
{
    namespace
    {
        const char* const kGetColor =
            "Bool cConstants::getPropertyT(const UTFString &_section, const UTFString &_name, Color& _res)";
        const char* const kGetUtfString =
            "Bool cConstants::getPropertyT(const UTFString &_section, const UTFString &_name, UTFString& _res)";
        const char* const kGetString =
            "Bool cConstants::getPropertyT(const UTFString &_section, const UTFString &_name, String& _res)";
        const char* const kGetVector =
            "Bool cConstants::getPropertyT(const UTFString &_section, const UTFString &_name, Vector3& _res)";
        const char* const kGetOther =
            "Bool cConstants::getPropertyT(const UTFString &_section, const UTFString &_name, _PropType &_res)";
    }

    cConstants::cConstants()
    try
    {
    }
    catch (...)
    {
        rethrowTraced("cConstants::cConstants()");
    }

    void cConstants::load(const String& _filename)
    {
        try
        {
            mFileName = _filename;
            XmlResourcePtr document = cXmlManager::getXmlResource(mFileName);
            if (iXml* root = document->getXml())
            {
                mValues.read(*root);
                root->finishReading();
            }
        }
        catch (...)
        {
            rethrowTraced("void cConstants::load(const String &_filename)");
        }
    }

    template <typename T>
    Bool cConstants::getNamed(const String& _section, const String& _name, T& _res)
    {
        return getPropertyT(cXml::decodeUtf8(_section), cXml::decodeUtf8(_name), _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, Color& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, UTFString& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, String& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, Vector3& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, cVector2& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, Float& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, ULong& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, Long& _res)
    {
        return getNamed(_section, _name, _res);
    }

    Bool cConstants::getPropertyT(const String& _section, const String& _name, Bool& _res)
    {
        return getNamed(_section, _name, _res);
    }


    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, Color& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetColor);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, UTFString& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetUtfString);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, String& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetString);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, Vector3& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetVector);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, cVector2& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetOther);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, Float& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetOther);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, ULong& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetOther);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, Long& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetOther);
    }

    Bool cConstants::getPropertyT(const UTFString& _section, const UTFString& _name, Bool& _res)
    {
        return mValues.getTraced(_section.asUTF8(), _name.asUTF8(), _res, kGetOther);
    }
}
