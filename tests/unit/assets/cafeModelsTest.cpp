// The café's generated furniture and people against the default data that
// names them: every mesh a device geometry or a visitor or staff description
// asks for is made, each piece of furniture stays within the floor cells its
// device covers, and the people stand on the floor at a person's height.
#include "generators/cafeFigureGenerator.h"
#include "generators/cafeFigureRig.h"
#include "generators/cafeFurnitureGenerator.h"
#include "generators/cafeModelKit.h"
#include "generators/streetLightGlowGenerator.h"
#include "tezTestPaths.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <tinyxml.h>
#include <vector>

using namespace assetgen;

namespace
{
    const std::string kGameData = std::string(tez::test::kSourceDir) + "/data/game/";

    struct sBounds
    {
        sVector3 min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max()};
        sVector3 max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     -std::numeric_limits<double>::max()};
    };

    // The box around the vertex positions of the mesh XML: every vertex, or
    // only those on the bone of that index.
    sBounds bounds(const cSkinnedMesh& _mesh, int _bone = -1)
    {
        TiXmlDocument document;
        document.Parse(_mesh.toXml(kCafeModelMaterial, _bone < 0 ? "" : "bones.skeleton").c_str());
        EXPECT_FALSE(document.Error()) << document.ErrorDesc();
        const TiXmlHandle submesh =
            TiXmlHandle(&document).FirstChild("mesh").FirstChild("submeshes").FirstChild("submesh");
        std::vector<int> bones;
        for (const TiXmlElement* assignment =
                 submesh.FirstChild("boneassignments").FirstChild("vertexboneassignment").ToElement();
             assignment; assignment = assignment->NextSiblingElement("vertexboneassignment"))
        {
            int bone = -1;
            assignment->QueryIntAttribute("boneindex", &bone);
            bones.push_back(bone);
        }
        sBounds box;
        const TiXmlElement* buffer = submesh.FirstChild("geometry").FirstChild("vertexbuffer").ToElement();
        size_t index = 0;
        for (const TiXmlElement* vertex = buffer ? buffer->FirstChildElement("vertex") : nullptr; vertex;
             vertex = vertex->NextSiblingElement("vertex"), ++index)
        {
            if (_bone >= 0 && (index >= bones.size() || bones[index] != _bone))
                continue;
            const TiXmlElement* position = vertex->FirstChildElement("position");
            sVector3 p;
            position->QueryDoubleAttribute("x", &p.x);
            position->QueryDoubleAttribute("y", &p.y);
            position->QueryDoubleAttribute("z", &p.z);
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
        }
        return box;
    }

    std::unique_ptr<TiXmlDocument> load(const std::string& _path)
    {
        auto document = std::make_unique<TiXmlDocument>(_path);
        EXPECT_TRUE(document->LoadFile()) << _path;
        return document;
    }

    // "folder/name.mesh" -> name, when the folder matches; else empty.
    std::string meshName(const std::string& _meshFile, const std::string& _folder)
    {
        const std::string prefix = _folder + "/";
        const std::string suffix = ".mesh";
        if (_meshFile.rfind(prefix, 0) != 0 || _meshFile.size() <= prefix.size() + suffix.size() ||
            _meshFile.compare(_meshFile.size() - suffix.size(), suffix.size(), suffix) != 0)
            return {};
        return _meshFile.substr(prefix.size(), _meshFile.size() - prefix.size() - suffix.size());
    }

    std::string entityMesh(const TiXmlDocument& _document)
    {
        const TiXmlElement* root = _document.RootElement();
        const TiXmlElement* entity = root ? root->FirstChildElement("entity") : nullptr;
        const char* mesh = entity ? entity->Attribute("meshFile") : nullptr;
        return mesh ? mesh : "";
    }
}

TEST(CafeModels, EveryDeviceGeometryNamesAGeneratedModelThatFitsItsCells)
{
    const std::vector<std::string> names = cafeFurnitureNames();
    const std::set<std::string> made(names.begin(), names.end());
    std::set<std::string> used;
    for (const auto& entry : std::filesystem::directory_iterator(kGameData + "game/devices"))
    {
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        const auto document = load(entry.path().string());
        // The pictures floating over an order and the garbage piles share the
        // folder; they are no devices.
        if (document->RootElement()->ValueStr() != "Device")
            continue;
        // The street lamp's glow is a card of its own, standing at the lamp
        // outside the room (streetLightGlowGenerator.h).
        if (entityMesh(*document) == kStreetLightMesh)
            continue;
        const std::string name = meshName(entityMesh(*document), kCafeFurnitureFolder);
        ASSERT_EQ(1u, made.count(name)) << "'" << entityMesh(*document) << "' is not generated";
        used.insert(name);

        const TiXmlElement* area = document->RootElement()->FirstChildElement("Area");
        ASSERT_NE(nullptr, area);
        int sizeX = 0, sizeY = 0, orgX = 0, orgY = 0;
        area->QueryIntAttribute("SizeX", &sizeX);
        area->QueryIntAttribute("SizeY", &sizeY);
        area->QueryIntAttribute("OrgX", &orgX);
        area->QueryIntAttribute("OrgY", &orgY);
        // The model may reach a little over its cells' edges (an overhanging
        // top, a frame on the wall), not into the next cell.
        const double slack = 0.6;
        const sBounds box = bounds(buildCafeFurniture(name));
        EXPECT_GE(box.min.x, (-orgX - 0.5) * kCafeModelCell - slack);
        EXPECT_LE(box.max.x, (sizeX - orgX - 0.5) * kCafeModelCell + slack);
        EXPECT_GE(box.min.z, (-orgY - 0.5) * kCafeModelCell - slack);
        EXPECT_LE(box.max.z, (sizeY - orgY - 0.5) * kCafeModelCell + slack);
        EXPECT_GE(box.min.y, 0.0) << "nothing below the floor";
        EXPECT_GT(box.max.y, 1.0) << "something to see";
    }
    EXPECT_EQ(made, used) << "every model has its device";
    EXPECT_THROW(buildCafeFurniture("no_such_device"), std::invalid_argument);
}

TEST(CafeModels, EveryVisitorAndStaffMemberIsAFigureStandingOnTheFloor)
{
    const auto db = load(kGameData + "game/gamedb.xml");
    const std::vector<std::string> kinds = cafeFigureKinds();
    std::set<std::string> records;
    for (const char* list : {"CustomerList", "PersonalList"})
    {
        const TiXmlElement* element = db->RootElement()->FirstChildElement(list);
        ASSERT_NE(nullptr, element) << list;
        for (const TiXmlElement* record = element->FirstChildElement(); record; record = record->NextSiblingElement())
        {
            const std::string id = record->Attribute("Id");
            SCOPED_TRACE(id);
            records.insert(id);
            const auto description = load(kGameData + record->Attribute("Geometry"));
            EXPECT_EQ(id, meshName(entityMesh(*description), kCafeFigureFolder));
            // A musician's band players are described with it.
            for (const char* player : {"Musician2", "Musician3"})
                if (const TiXmlElement* band = description->RootElement()->FirstChildElement(player))
                {
                    const std::string bandId = band->Attribute("Id");
                    records.insert(bandId);
                    const auto look = load(kGameData + band->Attribute("Geometry"));
                    EXPECT_EQ(bandId, meshName(entityMesh(*look), kCafeFigureFolder));
                }
        }
    }
    EXPECT_EQ(records, std::set<std::string>(kinds.begin(), kinds.end()));

    for (const std::string& kind : kinds)
    {
        SCOPED_TRACE(kind);
        const sBounds box = bounds(buildCafeFigure(kind));
        EXPECT_NEAR(box.min.y, 0.0, 0.1) << "feet on the floor";
        const double height = box.max.y;
        if (kind == "child")
            EXPECT_LT(height, 13.0);
        else
        {
            EXPECT_GT(height, 15.0);
            EXPECT_LT(height, 20.0);
        }
        EXPECT_LT(std::max({box.max.x, -box.min.x, box.max.z, -box.min.z}), kCafeModelCell)
            << "no wider than two cells";
        // Turned to face +x as its skeleton is: the left hand on -z, the
        // right one on +z.
        const cSkeleton skeleton = buildCafeFigureSkeleton(kind);
        const cSkinnedMesh figure = buildCafeFigure(kind);
        EXPECT_LT(bounds(figure, skeleton.boneIndex(kFigureHandLeft)).max.z, 0.0);
        EXPECT_GT(bounds(figure, skeleton.boneIndex(kFigureHandRight)).min.z, 0.0);
        // Forty of them walk at once, each skinned on the processor.
        EXPECT_LT(buildCafeFigure(kind).triangleCount(), 2500u);
    }
    EXPECT_THROW(buildCafeFigure("no_such_kind"), std::invalid_argument);
}
