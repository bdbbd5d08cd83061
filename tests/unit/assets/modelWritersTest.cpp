// The model writers behind the generated meshes: numbers in OGRE's XML, the
// flat-shaded skinned mesh, the low-poly solids, the skeleton and its
// animations, and the converter that makes the binary files.
#include "cSkeleton.h"
#include "cSkinnedMesh.h"
#include "meshSolids.h"
#include "ogreAssetEnvironment.h"
#include "ogreXmlConverter.h"
#include "ogreXmlText.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

using namespace assetgen;

namespace
{
    // One vertex as read back from the mesh XML. A colour of four zeros or a bone of -1 means the
    // file gave none.
    struct sVertex
    {
        sVector3 position;
        sVector3 normal;
        float colour[4] = {0.f, 0.f, 0.f, 0.f};
        int bone = -1;
    };

    sVector3 readXyz(const TiXmlElement* _element)
    {
        sVector3 value;
        _element->QueryDoubleAttribute("x", &value.x);
        _element->QueryDoubleAttribute("y", &value.y);
        _element->QueryDoubleAttribute("z", &value.z);
        return value;
    }

    // The vertices of the mesh XML's only sub-mesh, from all its vertex buffers.
    std::vector<sVertex> readVertices(const std::string& _xml)
    {
        TiXmlDocument document;
        document.Parse(_xml.c_str());
        EXPECT_FALSE(document.Error()) << document.ErrorDesc();
        // The handle passes a missing element down the chain as null, so an XML without this path
        // yields an empty list instead of a crash. The pointers belong to the document and are
        // valid only while it lives.
        const TiXmlHandle submesh = TiXmlHandle(&document).FirstChild("mesh").FirstChild("submeshes").FirstChild("submesh");
        std::vector<sVertex> vertices;
        const TiXmlElement* geometry = submesh.FirstChild("geometry").ToElement();
        if (!geometry)
            return vertices;
        for (const TiXmlElement* buffer = geometry->FirstChildElement("vertexbuffer"); buffer;
             buffer = buffer->NextSiblingElement("vertexbuffer"))
        {
            // The count restarts with each buffer because the n-th entry of every buffer describes
            // the same vertex. Positions in one buffer and colours in another therefore merge into
            // one sVertex, and the list grows only when a buffer is longer than those before.
            size_t index = 0;
            for (const TiXmlElement* vertex = buffer->FirstChildElement("vertex"); vertex;
                 vertex = vertex->NextSiblingElement("vertex"), ++index)
            {
                if (vertices.size() <= index)
                    vertices.resize(index + 1);
                if (const TiXmlElement* position = vertex->FirstChildElement("position"))
                    vertices[index].position = readXyz(position);
                if (const TiXmlElement* normal = vertex->FirstChildElement("normal"))
                    vertices[index].normal = readXyz(normal);
                if (const TiXmlElement* colour = vertex->FirstChildElement("colour_diffuse"))
                {
                    float* rgba = vertices[index].colour;
                    // The four channels share one attribute, such as "0.8 0.6 0.4 1", and sscanf
                    // returns how many it could read.
                    EXPECT_EQ(std::sscanf(colour->Attribute("value"), "%f %f %f %f", rgba, rgba + 1, rgba + 2, rgba + 3), 4);
                }
            }
        }
        for (const TiXmlElement* assignment =
                 submesh.FirstChild("boneassignments").FirstChild("vertexboneassignment").ToElement();
             assignment; assignment = assignment->NextSiblingElement("vertexboneassignment"))
        {
            // Stays -1 if the attribute is absent, so the range check below skips the entry.
            // Should a vertex have several assignments, the last one read is kept.
            int vertex = -1;
            assignment->QueryIntAttribute("vertexindex", &vertex);
            if (vertex >= 0 && size_t(vertex) < vertices.size())
                assignment->QueryIntAttribute("boneindex", &vertices[vertex].bone);
        }
        return vertices;
    }

    // The direction towards the light for the meshes built here; faces whose normal points along
    // +z get the full colour.
    const sVector3 kFront{0.0, 0.0, 1.0};
    const double kQuarterTurn = 1.57079632679489661923;

    // Runs the caller's steps on an empty mesh and only then writes it, so turns and moves made in
    // _build show in the XML. The 0.5 is the brightness left to a face that gets no light.
    std::string meshXml(const std::function<void(cSkinnedMesh&)>& _build)
    {
        cSkinnedMesh mesh(kFront, 0.5f);
        _build(mesh);
        return mesh.toXml("Test", "models/test.skeleton");
    }

    bool scratchFoldersLeft()
    {
        // The process id keeps folders of other test runs out of the search, and the closing dash
        // keeps "assetgen-42-" from matching a folder of process 421.
        const std::string prefix = "assetgen-" + std::to_string(getpid()) + "-";
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                return true;
        return false;
    }
}

TEST(OgreXmlText, WritesNumbersTheSameWayWhateverTheirNoise)
{
    // The cases fix the rules: at most six decimals, no trailing zeros and no negative zero. So
    // 0.1 + 0.2, which is 0.30000000000000004 in a double, gives "0.3", 1234.5678901 loses its
    // last digits and the zero left behind them, and 0.0000006 rounds up to the sixth decimal.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},      {2.0, "2"},           {-1.25, "-1.25"},          {0.1 + 0.2, "0.3"},
        {-1e-9, "0"},    {-2.5e-16, "0"},      {1234.5678901, "1234.56789"}, {0.0000006, "0.000001"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatNumber(value), text) << value;
    EXPECT_EQ(xyzAttributes({1.0, -0.5, 0.0}), " x=\"1\" y=\"-0.5\" z=\"0\"");
}

TEST(SkinnedMesh, GivesEachTriangleItsOwnLitVerticesAndBone)
{
    const sColour colour{0.8f, 0.6f, 0.4f, 1.f};
    const std::string xml = meshXml([&](cSkinnedMesh& _mesh) {
        // The order of the corners decides which way a face shows: the cross product of the edges
        // (1,0,0) and (0,1,0) is +z. Swapping the last two corners in the next call turns it to
        // -z, and the third triangle comes out at -x.
        _mesh.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, colour, 1); // shows to the light
        _mesh.addTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, colour, 2); // shows away from it
        _mesh.addTriangle({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, colour, 3); // edge-on
    });
    const std::vector<sVertex> vertices = readVertices(xml);
    // Corners are not shared, even where triangles meet, since each face needs its own normal,
    // colour and bone: 3 triangles give 9 vertices.
    ASSERT_EQ(vertices.size(), 9u);
    const struct
    {
        sVector3 normal;
        float brightness;
        // The edge-on face has no part of its normal along the light, so it gets the same 0.5 as
        // the one turned away. Its red is then 0.8 * 0.5 = 0.4.
        int bone;
    } expected[] = {{{0, 0, 1}, 1.f, 1}, {{0, 0, -1}, 0.5f, 2}, {{-1, 0, 0}, 0.5f, 3}};
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto& face = expected[i / 3];
        EXPECT_NEAR((vertices[i].normal - face.normal).length(), 0.0, 1e-6);
        EXPECT_NEAR(vertices[i].colour[0], colour.r * face.brightness, 1e-5);
        EXPECT_NEAR(vertices[i].colour[1], colour.g * face.brightness, 1e-5);
        EXPECT_NEAR(vertices[i].colour[2], colour.b * face.brightness, 1e-5);
        // Shading scales red, green and blue but must leave the alpha as given.
        EXPECT_FLOAT_EQ(vertices[i].colour[3], 1.f);
        EXPECT_EQ(vertices[i].bone, face.bone);
    }
    EXPECT_NE(xml.find("<skeletonlink name=\"models/test.skeleton\"/>"), std::string::npos);
    EXPECT_NE(xml.find("material=\"Test\""), std::string::npos);
}

TEST(SkinnedMesh, WithoutASkeletonHasNoBonesAndNoLink)
{
    cSkinnedMesh mesh(kFront, 0.5f);
    mesh.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.8f, 0.6f, 0.4f, 1.f}, 0);
    // The empty skeleton name is what leaves out the link and the bone assignments, although the
    // triangle was added with bone 0.
    const std::string xml = mesh.toXml("Test", "");
    EXPECT_EQ(xml.find("boneassignments"), std::string::npos);
    EXPECT_EQ(xml.find("skeletonlink"), std::string::npos);
    TiXmlDocument document;
    document.Parse(xml.c_str());
    ASSERT_FALSE(document.Error()) << document.ErrorDesc();
    EXPECT_EQ(readVertices(xml).size(), 3u);
}

TEST(SkinnedMesh, TurnsAboutTheVerticalAsOgreDoesAndKeepsEachFaceShade)
{
    // A face towards the light (+z) and one turned away from it (+x).
    const auto build = [](cSkinnedMesh& _mesh) {
        _mesh.addTriangle({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0.8f, 0.6f, 0.4f, 1.f}, 0);
        _mesh.addTriangle({1, 0, 0}, {1, 0, -1}, {1, 1, 0}, {0.8f, 0.6f, 0.4f, 1.f}, 1);
    };
    const std::vector<sVertex> before = readVertices(meshXml(build));
    // The turn comes after the triangles are added, when their colours are already shaded. Shading
    // again afterwards would darken the first face, which then shows to +x, and the colour checks
    // below would fail.
    const std::vector<sVertex> after = readVertices(meshXml([&](cSkinnedMesh& _mesh) {
        build(_mesh);
        _mesh.turnAboutVertical(kQuarterTurn);
    }));
    ASSERT_EQ(before.size(), 6u);
    ASSERT_EQ(after.size(), 6u);
    // A quarter turn about +y takes +z to +x and +x to -z, as a node's yaw does.
    const auto turned = [](const sVector3& _v) { return sVector3{_v.z, _v.y, -_v.x}; };
    for (size_t i = 0; i < after.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR((after[i].position - turned(before[i].position)).length(), 0.0, 1e-6);
        EXPECT_NEAR((after[i].normal - turned(before[i].normal)).length(), 0.0, 1e-6);
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(after[i].colour[channel], before[i].colour[channel], 1e-5) << channel;
        EXPECT_EQ(after[i].bone, before[i].bone);
    }
    // Vertex 0 belongs to the lit face and vertex 3 to the other, so red is about 0.8 against 0.4.
    // Without this, two equal shades would also pass the comparison with the mesh before the turn.
    EXPECT_GT(after[0].colour[0], after[3].colour[0]) << "the lit face stays the brighter";
}

TEST(SkinnedMesh, MovesIntoAFramesAxesAndKeepsEachFaceShade)
{
    // A frame off the origin whose axes are the model's y, z and x.
    sFrame frame;
    // The three axes are unit vectors at right angles and right-handed (y cross z is x), so moving
    // into them keeps lengths and the side a face shows.
    frame.origin = {1, 2, 3};
    frame.axes[0] = {0, 1, 0};
    frame.axes[1] = {0, 0, 1};
    frame.axes[2] = {1, 0, 0};
    const sVector3 o = frame.origin;
    const auto build = [&](cSkinnedMesh& _mesh) {
        // The second corner is (1,2,3) + (0,1,0) = (1,3,3). Less the origin it is (0,1,0), which
        // lies wholly along axes[0], so in the frame it must read (1,0,0).
        _mesh.addTriangle(o, o + frame.axes[0], o + frame.axes[1], {0.8f, 0.6f, 0.4f, 1.f}, 0);
    };
    const std::vector<sVertex> before = readVertices(meshXml(build));
    const std::vector<sVertex> after = readVertices(meshXml([&](cSkinnedMesh& _mesh) {
        build(_mesh);
        _mesh.moveInto(frame);
    }));
    ASSERT_EQ(after.size(), 3u);
    const sVector3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (size_t i = 0; i < after.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR((after[i].position - corners[i]).length(), 0.0, 1e-6);
        EXPECT_NEAR((after[i].normal - sVector3{0, 0, 1}).length(), 0.0, 1e-6) << "the frame's z";
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(after[i].colour[channel], before[i].colour[channel], 1e-5) << channel;
    }
}

TEST(SkinnedMesh, RefusesATriangleWithoutArea)
{
    cSkinnedMesh mesh(kFront, 0.5f);
    // Three points on one line, then two equal corners: both have edges whose cross product is
    // zero, which leaves no direction for a normal.
    EXPECT_THROW(mesh.addTriangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {}, 0), std::invalid_argument);
    EXPECT_THROW(mesh.addTriangle({1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}, 0), std::invalid_argument);
    // The refusal must come before anything is stored, so a caller that catches it still has the
    // mesh as it was.
    EXPECT_EQ(mesh.triangleCount(), 0u);
}

// Culling drops faces that show inwards: every face of a solid must show away from its middle.
TEST(MeshSolids, AreClosedByFacesShowingOutwards)
{
    // Off the origin, so that a solid whose faces were turned by their position in the model
    // instead of about its own middle would be found out.
    const sVector3 centre{0.3, 0.5, -0.2};
    const struct
    {
        const char* name;
        std::function<void(cSkinnedMesh&)> build;
        // The counts follow from the divisions. A frustum of n sides has 2n triangles round its
        // wall and n in each cap, so 10 sides give 40. An ellipsoid of n sides and k bands has
        // 2n(k - 1), as the bands at the poles need one triangle per side: 8 and 4 give 48.
        size_t triangles;
    } cases[] = {
        {"upright frustum", [&](cSkinnedMesh& _m) {
             solids::addFrustum(_m, centre - sVector3{0, 0.5, 0}, centre + sVector3{0, 0.5, 0}, 0.5, 0.7, 10,
                                solids::BOTH_CAPS, {});
         }, 40},
        {"slanted frustum", [&](cSkinnedMesh& _m) {
             // This one runs from the higher end to the lower, so the faces must show outwards
             // whichever way the axis points.
             solids::addFrustum(_m, centre + sVector3{0.2, 0.3, -0.1}, centre - sVector3{0.2, 0.3, -0.1}, 0.1, 0.08, 6,
                                solids::BOTH_CAPS, {});
         }, 24},
        {"frustum along z", [&](cSkinnedMesh& _m) {
             solids::addFrustum(_m, centre - sVector3{0, 0, 0.4}, centre + sVector3{0, 0, 0.4}, 0.2, 0.2, 5,
                                solids::BOTH_CAPS, {});
         }, 20},
        {"ellipsoid", [&](cSkinnedMesh& _m) {
             solids::addEllipsoid(_m, centre, {0.5, 0.46, 0.48}, 8, 4, {});
         }, 48},
        {"octahedron", [&](cSkinnedMesh& _m) { solids::addEllipsoid(_m, centre, {0.1, 0.2, 0.05}, 4, 2, {}); }, 8},
        {"box", [&](cSkinnedMesh& _m) {
             solids::addBox(_m, centre - sVector3{0.4, 0.1, 0.3}, centre + sVector3{0.4, 0.1, 0.3}, {});
         }, 12},
    };
    for (const auto& solid : cases)
    {
        SCOPED_TRACE(solid.name);
        const std::vector<sVertex> vertices = readVertices(meshXml(solid.build));
        ASSERT_EQ(vertices.size(), 3 * solid.triangles);
        for (size_t i = 0; i < vertices.size(); i += 3)
        {
            // All these solids are convex with their middle at centre, so a face shows outwards
            // exactly when its normal has a positive part along the line from centre to the face.
            // One normal per triangle is enough, as the shading is flat.
            const sVector3 middle = (vertices[i].position + vertices[i + 1].position + vertices[i + 2].position) * (1.0 / 3);
            EXPECT_GT(vertices[i].normal.dot(middle - centre), 0.0) << "triangle " << i / 3;
        }
    }
}

TEST(MeshSolids, RingShowsTowardsItsNormal)
{
    for (double inner : {0.0, 0.3})
    {
        const std::vector<sVertex> vertices = readVertices(meshXml([&](cSkinnedMesh& _mesh) {
            // The normal passed in has length 2 on purpose of the check below: the vertices must
            // still carry a unit normal.
            solids::addRing(_mesh, {0, 1, 0}, {0, 2, 0}, inner, 0.5, 8, {});
        }));
        // A hole makes each of the 8 segments a four-cornered piece of two triangles, 8 * 2 * 3 =
        // 48 vertices. With an inner radius of 0 each segment shrinks to one triangle, giving 24.
        ASSERT_EQ(vertices.size(), inner > 0.0 ? 48u : 24u);
        for (const sVertex& vertex : vertices)
        {
            EXPECT_NEAR((vertex.normal - sVector3{0, 1, 0}).length(), 0.0, 1e-9);
            EXPECT_DOUBLE_EQ(vertex.position.y, 1.0);
        }
    }
}

TEST(Skeleton, RefusesInconsistentBonesAndAnimations)
{
    auto twoBones = [] {
        cSkeleton skeleton;
        skeleton.addBone("Base", "", {});
        skeleton.addBone("Tip", "Base", {0, 1, 0});
        return skeleton;
    };
    // A valid pose at every time, so the cases using it can fail only for the length, the step
    // count or the repeated name.
    auto still = [](double) { return cSkeleton::tPose{{"Tip", {}}}; };
    const std::pair<const char*, std::function<void(cSkeleton&)>> cases[] = {
        {"bone twice", [](cSkeleton& _s) { _s.addBone("Tip", "Base", {}); }},
        {"unknown parent", [](cSkeleton& _s) { _s.addBone("Other", "Nobody", {}); }},
        {"unknown bone", [](cSkeleton& _s) { _s.boneIndex("Nobody"); }},
        {"zero length", [&](cSkeleton& _s) { _s.addAnimation("A", 0.0, 4, false, still); }},
        {"no step", [&](cSkeleton& _s) { _s.addAnimation("A", 1.0, 0, false, still); }},
        {"animation twice", [&](cSkeleton& _s) {
             _s.addAnimation("A", 1.0, 2, false, still);
             _s.addAnimation("A", 1.0, 2, false, still);
         }},
        {"pose of an unknown bone",
         [](cSkeleton& _s) { _s.addAnimation("A", 1.0, 2, false, [](double) { return cSkeleton::tPose{{"Arm", {}}}; }); }},
        {"poses naming other bones", [](cSkeleton& _s) {
             _s.addAnimation("A", 1.0, 2, false, [](double _t) {
                 // Two steps over one second sample 0, 0.5 and 1. The first pose names Tip and the
                 // later ones Base, but every sample of an animation must name the same bones.
                 return _t < 0.5 ? cSkeleton::tPose{{"Tip", {}}} : cSkeleton::tPose{{"Base", {}}};
             });
         }},
    };
    for (const auto& [name, misuse] : cases)
    {
        // Each case gets a new skeleton, since an earlier misuse may have added something before
        // it threw.
        cSkeleton skeleton = twoBones();
        EXPECT_THROW(misuse(skeleton), std::invalid_argument) << name;
    }
}

TEST(Skeleton, ConvertsWithItsTreeAndSampledAnimations)
{
    cSkeleton skeleton;
    EXPECT_EQ(skeleton.addBone("Base", "", {0, 1, 0}), 0);
    // Bones are given by their place in the model, while the file holds the offset from the
    // parent: (1,3,0) - (0,1,0) = (1,2,0), which is checked after loading.
    EXPECT_EQ(skeleton.addBone("Tip", "Base", {1, 3, 0}), 1);
    // A slide that never comes back: only the looping version ends where it started.
    auto slide = [](double _t) {
        // The time is in seconds. At the end of the 2 s animations the shift is (2,0,0) and the
        // turn about z is 0.5 * 2 = 1 radian.
        return cSkeleton::tPose{{"Tip", {{_t, 0, 0}, {0, 0, 1}, 0.5 * _t}}};
    };
    skeleton.addAnimation("Loop", 2.0, 8, true, slide);
    skeleton.addAnimation("Once", 2.0, 8, false, slide);

    // The checks run on what OGRE itself loads from the converted binary, so they cover the
    // writer, the converter and the format together.
    const Ogre::SkeletonPtr loaded = tez::test::importSkeleton(convertOgreXml(skeleton.toXml(), "writer.skeleton"));
    ASSERT_EQ(loaded->getNumBones(), 2u);
    Ogre::Bone* tip = loaded->getBone("Tip");
    EXPECT_EQ(tip->getParent(), loaded->getBone("Base"));
    EXPECT_EQ(tip->getPosition(), Ogre::Vector3(1, 2, 0));
    EXPECT_EQ(loaded->getBone("Base")->getPosition(), Ogre::Vector3(0, 1, 0));

    const struct
    {
        const char* animation;
        Ogre::Vector3 endShift;
        // The looping version must close on its first pose, so its last key has no shift and no
        // turn. The other keeps the pose sampled at 2 s, and its 1 radian is compared in degrees,
        // about 57.3.
        Ogre::Degree endTurn;
    } cases[] = {{"Loop", Ogre::Vector3::ZERO, Ogre::Degree(0)}, {"Once", Ogre::Vector3(2, 0, 0), Ogre::Radian(1.0)}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.animation);
        Ogre::Animation* animation = loaded->getAnimation(expected.animation);
        EXPECT_FLOAT_EQ(animation->getLength(), 2.f);
        // A track is written only for bones the pose names; Base has none and stays at rest.
        ASSERT_EQ(animation->getNumNodeTracks(), 1u);
        Ogre::NodeAnimationTrack* track = animation->getNodeTrack(tip->getHandle());
        const Ogre::TransformKeyFrame* last = track->getNodeKeyFrame(track->getNumKeyFrames() - 1);
        EXPECT_FLOAT_EQ(last->getTime(), 2.f);
        EXPECT_TRUE(last->getTranslate().positionEquals(expected.endShift, 1e-5f)) << last->getTranslate();
        Ogre::Radian angle;
        Ogre::Vector3 axis;
        last->getRotation().ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle.valueDegrees(), expected.endTurn.valueDegrees(), 1e-3);
    }
    // The manager is shared by the whole process and holds its own reference, so the skeleton is
    // taken out by hand to leave nothing for later tests.
    Ogre::SkeletonManager::getSingleton().remove(loaded);
}

TEST(Skeleton, TurnsTheRootAtRestAndEveryOtherBoneWithIt)
{
    cSkeleton skeleton;
    skeleton.addBone("Base", "", {0, 1, 0});
    skeleton.addBone("Tip", "Base", {1, 3, 0});
    skeleton.addBone("Side", "Tip", {1, 3, 2});
    skeleton.setRootTurn(kQuarterTurn);
    const Ogre::SkeletonPtr loaded = tez::test::importSkeleton(convertOgreXml(skeleton.toXml(), "turned.skeleton"));
    ASSERT_EQ(loaded->getNumBones(), 3u);
    const Ogre::Quaternion quarter(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    EXPECT_TRUE(loaded->getBone("Base")->getOrientation().equals(quarter, Ogre::Degree(0.01f)));
    // Only the root stores the turn. If its children stored it as well, it would be applied again
    // at each level of the tree.
    EXPECT_TRUE(loaded->getBone("Tip")->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));
    // The places in the root's axes stay as built; in the model they turn
    // about the root's origin, +x going to -z and +z to +x.
    EXPECT_EQ(loaded->getBone("Tip")->getPosition(), Ogre::Vector3(1, 2, 0));
    // Tip lies (1,2,0) from the root, which turns to (0,2,-1); adding the root's (0,1,0) gives
    // (0,3,-1). Side lies (1,2,2) from the root and ends at (2,2,-1) + (0,1,0) = (2,3,-1) in the
    // same way.
    EXPECT_TRUE(loaded->getBone("Tip")->_getDerivedPosition().positionEquals(Ogre::Vector3(0, 3, -1), 1e-5f))
        << loaded->getBone("Tip")->_getDerivedPosition();
    EXPECT_TRUE(loaded->getBone("Side")->_getDerivedPosition().positionEquals(Ogre::Vector3(2, 3, -1), 1e-5f))
        << loaded->getBone("Side")->_getDerivedPosition();
    Ogre::SkeletonManager::getSingleton().remove(loaded);
}

TEST(OgreXmlConverter, ReportsDocumentsItCannotConvertAndCleansUp)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<mesh><submeshes>", "unfinished.mesh"},    // not well-formed: the converter fails
        {"<scene/>", "unknown.mesh"},                // neither mesh nor skeleton: it writes nothing
    };
    for (const auto& [xml, name] : cases)
    {
        try
        {
            // Must throw; getting past this line is the failure. Only std::runtime_error is
            // caught, so another kind of exception fails the test too.
            convertOgreXml(xml, name);
            ADD_FAILURE() << name << " converted";
        }
        catch (const std::runtime_error& error)
        {
            // The message has to carry the document's name, or a failed build would not tell which
            // model was at fault.
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
    // Checked after both failures, since these are the paths on which a temporary folder is most
    // easily left behind.
    EXPECT_FALSE(scratchFoldersLeft());
}
