// XML documents with "copy" inheritance: two files, "a.xml" and "b.xml", that
// may copy from themselves and from each other. Also checks that the nesting
// measure never reads a text shallower than TinyXML builds it.
#include "fuzzSupport.h"

#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlNesting.h"
#include "utils/tezXmlResource.h"
#include <OgreResourceGroupManager.h>

using namespace tez;

namespace
{
    // Only elements add a level; the document, text and comments add none. "<a>text</a>" gives 1
    // and "<a><b/></a>" gives 2. It recurses once per level, which the limit in
    // checkNestingMeasure keeps shallow.
    size_t parsedDepth(const TiXmlNode& _node)
    {
        size_t deepest = 0;
        for (const TiXmlNode* child = _node.FirstChild(); child; child = child->NextSibling())
            deepest = std::max(deepest, parsedDepth(*child));
        return deepest + (_node.ToElement() ? 1 : 0);
    }

    // Counts the element itself and everything below it, so "<a><b/><c/></a>" gives 3. The loop
    // ends when getChild finds no child at index i.
    size_t countElements(iXml& _element)
    {
        size_t count = 1;
        iXml* child = nullptr;
        for (UInt i = 0; _element.getChild(i, child); ++i)
            count += countElements(*child);
        return count;
    }

    void checkNestingMeasure(String _text)
    {
        // Parse takes a C string and stops at the first NUL, so the measure must see the same
        // text. Without a NUL, find returns npos and min keeps the full size.
        _text.resize(std::min(_text.find('\0'), _text.size()));
        const size_t measured = measureXmlNesting(_text, 256);
        // TinyXML recurses for each level, so text measured as deeper than 256 is not handed to
        // it.
        if (measured > 256)
            return;
        // TinyXML steps on by the length a UTF-8 lead byte announces. A lone 0xF0 as the last byte
        // announces four, which lands three bytes past the end of the text; the padding keeps that
        // inside the string.
        _text.append(4, '\0');
        TiXmlDocument parsed;
        parsed.Parse(_text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        fuzz::require(parsedDepth(parsed) <= measured, "TinyXML nests deeper than measured");
    }

    const String& dataFolder()
    {
        static String folder;
        if (folder.empty())
        {
            fuzz::startOgre();
            folder = fuzz::scratchFolder() + "/data";
            // Both names must exist before the folder is added, for Ogre to index them.
            fuzz::writeFile(folder + "/a.xml", "<a/>");
            fuzz::writeFile(folder + "/b.xml", "<b/>");
            new cXmlManager();
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "GameData");
        }
        return folder;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const String& folder = dataFolder();
    const std::vector<String> files = fuzz::splitInput(_data, _size, 2);
    fuzz::writeFile(folder + "/a.xml", files[0]);
    fuzz::writeFile(folder + "/b.xml", files[1]);
    checkNestingMeasure(files[0]);

    // Both files have just been rewritten under the same names, so documents held from before must
    // go for the new text to be read.
    cXmlManager::getInstance()->removeAll();
    try
    {
        XmlResourcePtr document = cXmlManager::getXmlResource("a.xml");
        if (iXml* root = document->getXml())
            fuzz::require(countElements(*root) <= 200001, "a document grew past its limit");
    }
    catch (const Ogre::Exception&)
    {
        // A "copy" naming a file that does not exist.
    }
    catch (const String&)
    {
    }
    // Reached after a refused document too, since both handlers fall through to here.
    cXmlManager::getInstance()->removeAll();
    return 0;
}
