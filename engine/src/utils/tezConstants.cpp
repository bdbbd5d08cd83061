/*
 * Loads the constants from an XML document obtained through the resource manager, passing any
 * failure on through the error trace.
 */
#include "tezConstants.h"

#include "tezXmlManager.h"
#include "tezXmlResource.h"

namespace tez
{
    // The try stands before the initialiser list so that it also covers the base constructor.
    cConstants::cConstants()
    try : tPropertyGetters("cConstants")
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
                // Without a root element the values stay as they were.
                mValues.read(*root);
                root->finishReading();
            }
        }
        catch (...)
        {
            rethrowTraced("void cConstants::load(const String &_filename)");
        }
    }
}
