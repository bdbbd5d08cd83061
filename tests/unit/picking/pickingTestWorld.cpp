/*
 * Records strategy calls in a journal and sets up scenes for picking. A fake strategy appends to a
 * vector it does not own, so strategies sharing one leave a single ordered trace, destruction
 * included. Boxes are written as scene XML, loaded, then looked up by name. The fixture's end
 * drops the scene before it resets the camera.
 */
#include "pickingTestWorld.h"

#include <OgreCamera.h>
#include <sstream>

namespace tez::test
{
    const char* const kPixelCamera =
        "<node name='Camera'><position x='0' y='0' z='100'/>"
        "<camera projectionType='orthographic' orthoHeight='768'><clipping near='1' far='10'/></camera></node>";

    cFakeStrategy::cFakeStrategy(std::string _name, std::vector<std::string>& _journal, Bool _supported)
        : mName(std::move(_name)), mJournal(_journal), mSupported(_supported)
    {
    }

    cFakeStrategy::~cFakeStrategy()
    {
        mJournal.push_back(mName + ":deleted");
    }

    void cFakeStrategy::activate()
    {
        mJournal.push_back(mName + ":activate");
        // The base call is what makes isActive() report true, which the tests check.
        cPickStrategy::activate();
    }

    void cFakeStrategy::update(Float)
    {
        mJournal.push_back(mName + ":update");
    }

    void cFakeStrategy::deactivate()
    {
        mJournal.push_back(mName + ":deactivate");
        cPickStrategy::deactivate();
    }

    cPickingTest::~cPickingTest()
    {
        mScene.reset();
        camera()->setProjectionType(Ogre::PT_PERSPECTIVE);
    }

    cEntityActor* cPickingTest::addBox(const std::string& _name, const Vector3& _position, const Vector3& _size)
    {
        std::ostringstream xml;
        // The name goes into the attribute unescaped, so it must not hold an apostrophe, an
        // ampersand or a less-than sign.
        xml << "<node name='" << _name << "'><position x='" << _position.x << "' y='" << _position.y << "' z='"
            << _position.z << "'/><scale x='" << _size.x << "' y='" << _size.y << "' z='" << _size.z
            << "'/><entity meshFile='box.mesh'/></node>";
        load(xml.str());
        cEntityActor& box = static_cast<cEntityActor&>(actor(_name));
        box.setPickable(true, true);
        return &box;
    }
}
