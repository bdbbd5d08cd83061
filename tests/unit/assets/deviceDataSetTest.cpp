// The devices of Data.pack against the game database: every output shows its
// portions on a sheet with a frame for each count and its product's icon in
// the device's tip, cooking devices have their
// work animation and loading devices their tips, each with sounds that exist;
// every seat has a place for its leftovers, whose pile is clicked before any
// device and fades by its texture; every recipe's order has its model, its
// plate and its picture, and orders age by thresholds in order; bar stools
// stand only in front of the new café's bar counter, and the placement grid
// lies over the floor's cells.
#include "ogreAssetEnvironment.h"
#include "attributeNumbers.h"
#include "tezTestPaths.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <tinyxml.h>
#include <vector>

namespace deviceDataSetTest
{
    // These two arrays run in parallel: index 1 pairs the database attribute "Output1" with the
    // geometry element "ItemsAnimation1". The same index plus one is the expected MaskId, so the
    // order of the entries matters.
    const char* const kOutputs[] = {"Output", "Output1", "Output2"};
    const char* const kOutputElements[] = {"ItemsAnimation", "ItemsAnimation1", "ItemsAnimation2"};

    // One material of a script: its texture (technique 0, pass 0, unit 0)
    // and whether it is alpha blended.
    struct sMaterial
    {
        std::string texture;
        bool alphaBlended = false;
    };


    // A missing attribute reads as 0, so the tests that ask for a value above 0 catch an absent
    // attribute as well as a bad one.
    double number(const TiXmlElement& _element, const char* _name)
    {
        double value = 0.0;
        _element.QueryDoubleAttribute(_name, &value);
        return value;
    }

    // Holds both packs, the parsed database and a table of all material scripts for the length of
    // one test. The element pointers that devices(), product() and device() hand out point into
    // mDb, so they stay valid as long as the fixture does, while those into a document from
    // parse() die with the returned pointer.
    class DeviceDataSetTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            const std::string data = std::string(tez::test::kRuntimeDir) + "/Data/";
            // The data pack has to be open before the rest of the set-up: the material scripts and
            // the database are both read from it.
            mData = tez::test::openZip(data + "Data.pack");
            mSounds = tez::test::openZip(data + "Sounds.pack");
            const Ogre::StringVectorPtr scripts = mData->find("*.material", true, false);
            // All scripts feed one table keyed by material name, so a test can look a material up
            // without knowing which script declares it.
            for (const std::string& name : *scripts)
                readMaterials(tez::test::readEntry(*mData, name));
            mDb = parse("game/gamedb.xml");
        }

        std::unique_ptr<TiXmlDocument> parse(const std::string& _name)
        {
            // Parsed from the archive's bytes; the name is a label for the document. A parse error
            // fails the test but does not end it, because a function returning a value cannot use
            // ASSERT, so the document comes back either way.
            auto document = std::make_unique<TiXmlDocument>(_name);
            document->Parse(tez::test::readEntry(*mData, _name).c_str());
            EXPECT_FALSE(document->Error()) << _name << ": " << document->ErrorDesc();
            return document;
        }

        bool inData(const std::string& _name) const { return mData->exists(_name); }
        bool inSounds(const std::string& _name) const { return mSounds->exists(_name); }

        // Every device record of the database, in its lists' order.
        std::vector<const TiXmlElement*> devices() const
        {
            // The database nests two levels: DeviceList holds kinds of any element name, and each
            // kind holds its DeviceItem records. Without a DeviceList the result is empty, which
            // the fixed totals at the end of several tests would reveal.
            std::vector<const TiXmlElement*> all;
            const TiXmlElement* list = mDb->RootElement()->FirstChildElement("DeviceList");
            for (const TiXmlElement* kind = list ? list->FirstChildElement() : nullptr; kind;
                 kind = kind->NextSiblingElement())
                for (const TiXmlElement* item = kind->FirstChildElement("DeviceItem"); item;
                     item = item->NextSiblingElement("DeviceItem"))
                    all.push_back(item);
            return all;
        }

        // The material exists, draws a texture of the pack from its first
        // unit and is alpha blended.
        void expectSheetMaterial(const char* _name) const
        {
            // Checked before the lookup, since a std::string key cannot be made from null. A
            // failed ASSERT leaves this helper alone; the calling test carries on with its next
            // line.
            ASSERT_NE(nullptr, _name) << "no MaterialName";
            const auto found = mMaterials.find(_name);
            ASSERT_NE(mMaterials.end(), found) << _name << " is in no material script";
            EXPECT_TRUE(inData(found->second.texture)) << _name << ": " << found->second.texture;
            EXPECT_TRUE(found->second.alphaBlended) << _name;
        }

        // The sound file a device names exists.
        void expectSound(const TiXmlElement& _device, const char* _key) const
        {
            // The element expected here is the root of the device's geometry file, where Sounds is
            // a child, and not the device's record in the database.
            const TiXmlElement* sounds = _device.FirstChildElement("Sounds");
            ASSERT_NE(nullptr, sounds) << "no Sounds";
            const char* file = sounds->Attribute(_key);
            ASSERT_NE(nullptr, file) << _key;
            EXPECT_TRUE(inSounds(file)) << _key << ": " << file;
        }

        // The children of _root's element _map as key -> "Path".
        static std::map<std::string, std::string> pathMap(const TiXmlElement& _root, const char* _map,
                                                          const char* _key)
        {
            // Items lacking either attribute are passed over, and a key given twice keeps its last
            // path. If the whole map element is missing, the failure is recorded and an empty map
            // returned, so that the count checks of the caller fail too.
            std::map<std::string, std::string> paths;
            const TiXmlElement* map = _root.FirstChildElement(_map);
            EXPECT_NE(nullptr, map) << _map;
            for (const TiXmlElement* item = map ? map->FirstChildElement() : nullptr; item;
                 item = item->NextSiblingElement())
                if (item->Attribute(_key) && item->Attribute("Path"))
                    paths[item->Attribute(_key)] = item->Attribute("Path");
            return paths;
        }

        // The order model _file: a positive DeathTime, a death sound that
        // exists, a mesh that draws a sheet material, and a plate when
        // _withPlate, with a die animation.
        void expectOrderModel(const std::string& _file, bool _withPlate)
        {
            SCOPED_TRACE(_file);
            // The file is looked up before it is parsed, so a wrong path in the product map shows
            // as a missing file and not as a parse error.
            ASSERT_TRUE(inData(_file));
            const std::unique_ptr<TiXmlDocument> model = parse(_file);
            const TiXmlElement* root = model->RootElement();
            ASSERT_NE(nullptr, root);
            EXPECT_GT(deviceDataSetTest::number(*root, "DeathTime"), 0.0);
            ASSERT_NE(nullptr, root->Attribute("DeathSound"));
            EXPECT_TRUE(inSounds(root->Attribute("DeathSound"))) << root->Attribute("DeathSound");
            const TiXmlElement* entity = root->FirstChildElement("entity");
            ASSERT_NE(nullptr, entity);
            const std::string mesh = entity->Attribute("meshFile");
            ASSERT_TRUE(inData(mesh)) << mesh;
            // The binary mesh names its sub-mesh's material.
            const std::string bytes = tez::test::readEntry(*mData, mesh);
            // Finds the material without decoding the mesh: each known material name that starts
            // with "order_" is searched for as plain text in the file's bytes. The prefix keeps
            // materials of other kinds from matching by chance.
            const auto named = std::find_if(mMaterials.begin(), mMaterials.end(), [&bytes](const auto& _material) {
                return _material.first.rfind("order_", 0) == 0 && bytes.find(_material.first) != std::string::npos;
            });
            ASSERT_NE(mMaterials.end(), named) << mesh << " draws no order material";
            expectSheetMaterial(named->first.c_str());
            // Checked in both directions: a model with a plate must have OrderPic, and the one for
            // an uncooked order must not.
            EXPECT_EQ(_withPlate, root->FirstChildElement("OrderPic") != nullptr);
            if (_withPlate)
            {
                const TiXmlElement* die = root->FirstChildElement("DieAnimation");
                ASSERT_NE(nullptr, die);
                expectSheetMaterial(die->Attribute("MaterialName"));
            }
        }

        // The product record of that Id, or null.
        const TiXmlElement* product(const std::string& _id) const
        {
            // A scan in file order that returns the first match; null when the list or the Id is
            // missing, so callers assert the result before they use it.
            const TiXmlElement* list = mDb->RootElement()->FirstChildElement("ProductList");
            for (const TiXmlElement* item = list ? list->FirstChildElement("Product") : nullptr; item;
                 item = item->NextSiblingElement("Product"))
                if (_id == item->Attribute("Id"))
                    return item;
            return nullptr;
        }

        // The device record of that Id, or null.
        const TiXmlElement* device(const std::string& _id) const
        {
            // The vector is a temporary, but the pointers in it lead into mDb, so the one returned
            // outlives the loop.
            for (const TiXmlElement* item : devices())
                if (_id == item->Attribute("Id"))
                    return item;
            return nullptr;
        }

        tez::test::tArchivePtr mData;
        tez::test::tArchivePtr mSounds;
        std::unique_ptr<TiXmlDocument> mDb;
        // Material name to its texture and blending, filled once in SetUp by readMaterials and
        // then just looked up.
        std::map<std::string, sMaterial> mMaterials;

    private:
        // Material scripts as the generators write them: "material <name>"
        // and, inside it, the first "texture <file>".
        void readMaterials(const std::string& _script)
        {
            // The script is read word by word, split at white space, with braces skipped as words
            // of no interest. Words are compared whole, so "texture_unit" is not mistaken for
            // "texture". This relies on names and braces being set apart by spaces or line ends.
            std::istringstream in(_script);
            std::string word;
            // Stays valid while further materials are added, because a std::map does not move its
            // entries on insertion. Until the first "material" it is null, and texture and blend
            // words are ignored.
            sMaterial* current = nullptr;
            // From "material order_x { ... scene_blend alpha_blend ... texture a.png" the entry
            // order_x gets the texture a.png and is marked blended. The first texture is kept and
            // later ones ignored, whereas the last scene_blend decides; a mode other than
            // alpha_blend, such as add, clears the mark.
            while (in >> word)
            {
                if (word == "//")
                    std::getline(in, word);
                else if (word == "material" && in >> word)
                    current = &mMaterials[word];
                else if (current && word == "texture" && current->texture.empty())
                    in >> current->texture;
                else if (current && word == "scene_blend" && in >> word)
                    current->alphaBlended = word == "alpha_blend";
            }
        }
    };
}

using deviceDataSetTest::DeviceDataSetTest;

// Joins three sources for every device: the database record says which products it puts out and
// how many, the geometry file says how they are drawn, and the product record supplies the icon.
TEST_F(DeviceDataSetTest, EveryOutputShowsItsPortionsWithAFrameForEachCount)
{
    using deviceDataSetTest::kOutputElements;
    using deviceDataSetTest::kOutputs;
    size_t outputs = 0;
    for (const TiXmlElement* item : devices())
    {
        SCOPED_TRACE(item->Attribute("Id"));
        const std::unique_ptr<TiXmlDocument> geometry = parse(item->Attribute("Geometry"));
        const TiXmlElement* root = geometry->RootElement();
        // One capacity serves all three outputs of a device.
        int capacity = 0;
        item->QueryIntAttribute("OutputCount", &capacity);
        bool anyOutput = false;
        for (int i = 0; i < 3; ++i)
        {
            const char* product = item->Attribute(kOutputs[i]);
            const TiXmlElement* sheet = root->FirstChildElement(kOutputElements[i]);
            // Looked up for both cases below: an output needs its sheet, and a sheet without an
            // output is a leftover that fails the test.
            if (!product)
            {
                EXPECT_EQ(nullptr, sheet) << kOutputElements[i] << " without a product";
                continue;
            }
            anyOutput = true;
            ++outputs;
            ASSERT_NE(nullptr, sheet) << kOutputElements[i] << " for " << product;
            int frames = 0, columns = 0, rows = 0, mask = 0;
            sheet->QueryIntAttribute("FramesCount", &frames);
            sheet->QueryIntAttribute("AnimColumns", &columns);
            sheet->QueryIntAttribute("AnimRows", &rows);
            sheet->QueryIntAttribute("MaskId", &mask);
            // Frame 0 is the empty state, so a device holding up to 4 portions needs at least 5
            // frames.
            EXPECT_GE(frames, capacity + 1) << "frame n shows n portions, up to OutputCount";
            // The frames must fit in the grid of the sheet: 4 columns by 2 rows leave room for at
            // most 8.
            EXPECT_LE(frames, columns * rows);
            // Mask ids count from 1 in the order of the outputs: Output is 1, Output1 is 2 and
            // Output2 is 3.
            EXPECT_EQ(i + 1, mask);
            const std::vector<double> size = attributeNumbers(sheet->Attribute("MaskSize"));
            ASSERT_EQ(2u, size.size());
            // Taking the smaller side tests both at once; a mask with no width or no height would
            // cover nothing.
            EXPECT_GT(std::min(size[0], size[1]), 0.0) << "a click mask over the portions";
            EXPECT_EQ(3u, attributeNumbers(sheet->Attribute("Offset")).size());
            // The material's name is built from the product's Id, which ties the sheet to the
            // product; the next line then makes sure that such a material exists and can be drawn.
            EXPECT_EQ("portion_" + std::string(product), sheet->Attribute("MaterialName")) << "its own product";
            expectSheetMaterial(sheet->Attribute("MaterialName"));
            // The tip shows the product's small icon.
            const TiXmlElement* record = this->product(product);
            ASSERT_NE(nullptr, record) << product;
            const TiXmlElement* icon = record->FirstChildElement("IconSmall");
            ASSERT_NE(nullptr, icon) << product;
            EXPECT_TRUE(inData(icon->Attribute("Picture"))) << icon->Attribute("Picture");
        }
        // A device that puts nothing out is not required to have a tip.
        if (!anyOutput)
            continue;
        const TiXmlElement* tip = root->FirstChildElement("Tip");
        ASSERT_NE(nullptr, tip) << "a tip tells what the device holds";
        // TiXmlHandle takes a non-const pointer, hence the cast; nothing is changed through it.
        // Each step of the chain passes a null on, so a missing SubPictures or an empty one
        // arrives at the ASSERT as null.
        const TiXmlElement* icon = TiXmlHandle(const_cast<TiXmlElement*>(tip))
                                       .FirstChild("SubPictures")
                                       .FirstChildElement()
                                       .ToElement();
        ASSERT_NE(nullptr, icon);
        EXPECT_TRUE(inData(icon->Attribute("Picture"))) << icon->Attribute("Picture");
    }
    // An exact total, so that a device or output lost from the database is noticed. It has to be
    // changed along with the database when outputs are added or removed.
    EXPECT_EQ(25u, outputs) << "the outputs of the database's devices";
}

// Whether a device cooks or loads is decided by the speeds in its database record; its geometry
// file must then carry the matching animation, offsets and sounds.
TEST_F(DeviceDataSetTest, CookingDevicesBrewWithAWorkAnimationAndLoadingDevicesShowTheirTips)
{
    size_t cooking = 0, loading = 0;
    for (const TiXmlElement* item : devices())
    {
        SCOPED_TRACE(item->Attribute("Id"));
        const std::unique_ptr<TiXmlDocument> geometry = parse(item->Attribute("Geometry"));
        const TiXmlElement* root = geometry->RootElement();
        const TiXmlElement* work = root->FirstChildElement("WorkAnimation");
        // A record without WorkSpeed reads as 0 and goes on to the branches below, where the phone
        // is the one device that may have a WorkAnimation without cooking.
        if (deviceDataSetTest::number(*item, "WorkSpeed") > 0.0)
        {
            ++cooking;
            ASSERT_NE(nullptr, work) << "a cooking device shows its work";
            int frames = 0;
            work->QueryIntAttribute("FramesCount", &frames);
            // A single frame would be a still picture, not an animation.
            EXPECT_GT(frames, 1);
            expectSheetMaterial(work->Attribute("MaterialName"));
            expectSound(*root, "startWorking");
            expectSound(*root, "ready");
        }
        else if (std::string(item->Attribute("Id")) == "phone")
        {
            ASSERT_NE(nullptr, work) << "the phone shows its ring";
            expectSheetMaterial(work->Attribute("MaterialName"));
            EXPECT_NE(nullptr, root->FirstChildElement("DeviceAnimation")) << "and what it shows while quiet";
            EXPECT_NE(nullptr, root->FirstChildElement("OrdersByLevel"));
        }
        else
            EXPECT_EQ(nullptr, work) << "a work animation makes a cooking device";
        // Tested apart from the work branches above, so a device that both cooks and loads is
        // checked for both and counted in both totals.
        if (deviceDataSetTest::number(*item, "LoadSpeed") > 0.0)
        {
            ++loading;
            EXPECT_EQ(2u, attributeNumbers(root->Attribute("NoProductOffset")).size());
            const std::vector<double> progress = attributeNumbers(root->Attribute("ReloadProgressOffset"));
            // Needed before the index below: a vector of another length would be read past its end
            // or mean something else.
            ASSERT_EQ(2u, progress.size());
            EXPECT_LT(progress[1], 0.0) << "the reload bar stands above the device";
            expectSound(*root, "startLoading");
        }
    }
    EXPECT_EQ(9u, cooking);
    EXPECT_EQ(8u, loading);
}

// First finds the highest click priority among the devices, then holds both kinds of pile against
// it, so raising one device's priority in the data can make this test fail.
TEST_F(DeviceDataSetTest, GarbagePilesAreClickedBeforeAnyDeviceAndFadeByTheirTexture)
{
    // Starts at 0, the value a device without the attribute also reads as, so a pile needs at
    // least 1 even if no device sets a priority.
    int devicePriority = 0;
    for (const TiXmlElement* item : devices())
    {
        int priority = 0;
        // The parsed document is a temporary that lives to the end of this statement; the
        // attribute is copied out before it goes.
        parse(item->Attribute("Geometry"))->RootElement()->QueryIntAttribute("ClickPriority", &priority);
        devicePriority = std::max(devicePriority, priority);
    }
    for (const char* name : {"game/devices/garbage.xml", "game/devices/ordergarbage.xml"})
    {
        SCOPED_TRACE(name);
        const std::unique_ptr<TiXmlDocument> pile = parse(name);
        const TiXmlElement* root = pile->RootElement();
        ASSERT_NE(nullptr, root);
        EXPECT_STREQ("true", root->Attribute("Hoverable"));
        int priority = 0;
        root->QueryIntAttribute("ClickPriority", &priority);
        // Strictly greater: with a highest device priority of 5, a pile at 5 fails and one at 6
        // passes.
        EXPECT_GT(priority, devicePriority);
        const std::vector<double> mask = attributeNumbers(root->Attribute("MaskSize"));
        ASSERT_EQ(2u, mask.size());
        EXPECT_GT(std::min(mask[0], mask[1]), 10.0) << "larger than the default mask";
        // An attribute that is left out reads as 0 and fails here as well.
        for (const char* key : {"ArrowTime", "clean_scale_coef", "clean_fade_coef"})
            EXPECT_GT(deviceDataSetTest::number(*root, key), 0.0) << key;
        const TiXmlElement* entity = root->FirstChildElement("entity");
        ASSERT_NE(nullptr, entity);
        const std::string mesh = entity->Attribute("meshFile");
        ASSERT_TRUE(inData(mesh)) << mesh;
        // The binary mesh names its sub-mesh's material.
        EXPECT_NE(std::string::npos, tez::test::readEntry(*mData, mesh).find("garbage"));
    }
    // Asked once after the loop, since both piles are expected to draw the same material.
    expectSheetMaterial("garbage");
    const std::unique_ptr<TiXmlDocument> arrow = parse("game/effects/GarbageArrow.xml");
    ASSERT_NE(nullptr, arrow->RootElement());
    EXPECT_TRUE(inData(arrow->RootElement()->Attribute("Picture")));
    EXPECT_GT(deviceDataSetTest::number(*arrow->RootElement(), "Time"), 0.0);
}

TEST_F(DeviceDataSetTest, EverySeatHasAPlaceForItsLeftoversAndVisitorsWaitOffTheTable)
{
    // Several database records may name the same geometry file. Each file is examined once, so the
    // total at the end counts seats by file and not by device record.
    std::set<std::string> seen;
    size_t seats = 0;
    for (const TiXmlElement* item : devices())
    {
        const std::string file = item->Attribute("Geometry");
        if (!seen.insert(file).second)
            continue;
        SCOPED_TRACE(file);
        const std::unique_ptr<TiXmlDocument> geometry = parse(file);
        const TiXmlElement* root = geometry->RootElement();
        const TiXmlElement* area = root->FirstChildElement("Area");
        ASSERT_NE(nullptr, area);
        // The cell of the device's own grid that serves as its origin; the wait points below are
        // given relative to it.
        int orgX = 0, orgY = 0;
        area->QueryIntAttribute("OrgX", &orgX);
        area->QueryIntAttribute("OrgY", &orgY);
        // Filled completely by the loop over the cells before any wait point is compared with it,
        // as a point may fall on a cell listed anywhere in the file.
        std::set<std::pair<int, int>> blocked;
        bool hasSeats = false;
        for (const TiXmlElement* cell = area->FirstChildElement("cell"); cell; cell = cell->NextSiblingElement("cell"))
        {
            int x = 0, y = 0, path = 0, role = 0;
            cell->QueryIntAttribute("x", &x);
            cell->QueryIntAttribute("y", &y);
            cell->QueryIntAttribute("path", &path);
            cell->QueryIntAttribute("role", &role);
            if (path == 1)
                blocked.insert({x, y});
            // Roles 1 and 2 are the cells counted as seats; other roles need no place for
            // leftovers.
            if (role == 1 || role == 2)
            {
                hasSeats = true;
                ++seats;
                EXPECT_EQ(3u, attributeNumbers(cell->Attribute("GarbageOffset")).size())
                    << "seat " << x << " " << y;
            }
        }
        // Seats and wait points go together: a device without seats must not have QueuePoints, and
        // one with seats must.
        const TiXmlElement* queue = root->FirstChildElement("QueuePoints");
        if (!hasSeats)
        {
            EXPECT_EQ(nullptr, queue);
            continue;
        }
        ASSERT_NE(nullptr, queue) << "visitors wait somewhere for a place here";
        int points = 0;
        for (const TiXmlElement* point = queue->FirstChildElement(); point; point = point->NextSiblingElement(), ++points)
        {
            const std::vector<double> offset = attributeNumbers(point->Attribute("PointOffset"));
            ASSERT_EQ(2u, offset.size());
            // The waiting cell is the device's cell less the offset.
            const std::pair<int, int> cell{orgX - int(offset[0]), orgY - int(offset[1])};
            EXPECT_FALSE(blocked.count(cell)) << "point " << points << " on a blocked cell";
        }
        // A QueuePoints element with no points in it would pass the loop unnoticed, so the lower
        // bound is checked here.
        EXPECT_GE(points, 1);
        EXPECT_LE(points, 4) << "a device has four wait points";
    }
    EXPECT_EQ(24u, seats) << "the seats of the tables, sofas and stools";
}

// Compares the number of orders a table may hold by its database record with the places listed in
// its geometry file.
TEST_F(DeviceDataSetTest, EveryServingTableHasAPlaceOnItsTopForEachOrderItHolds)
{
    size_t tables = 0;
    for (const TiXmlElement* item : devices())
    {
        const std::string id = item->Attribute("Id");
        // Searched for anywhere in the Id, so variants with text before or after it are included.
        if (id.find("oficiant_table") == std::string::npos)
            continue;
        SCOPED_TRACE(id);
        ++tables;
        int capacity = 0;
        item->QueryIntAttribute("OutputCount", &capacity);
        EXPECT_GE(capacity, 3);
        const std::unique_ptr<TiXmlDocument> geometry = parse(item->Attribute("Geometry"));
        const TiXmlElement* list = geometry->RootElement()->FirstChildElement("OffsetList");
        ASSERT_NE(nullptr, list);
        std::set<std::pair<double, double>> spots;
        int places = 0;
        for (const TiXmlElement* place = list->FirstChildElement(); place; place = place->NextSiblingElement(), ++places)
        {
            const std::vector<double> offset = attributeNumbers(place->Attribute("offset"));
            ASSERT_EQ(3u, offset.size()) << "place " << places;
            // The middle number is the height, the same for every place; the small tolerance
            // allows for rounding in the file.
            EXPECT_NEAR(9.4, offset[1], 0.01) << "place " << places << " stands on the table top";
            // Two places differ by their first and third numbers, the position on the table top.
            // The height is left out, because it is the same everywhere and would not keep two
            // orders apart.
            EXPECT_TRUE(spots.insert({offset[0], offset[2]}).second) << "place " << places << " is given twice";
        }
        // More places than orders are accepted; fewer would leave an order without a place of its
        // own.
        EXPECT_GE(places, capacity) << "a place for every order the table holds";
    }
    EXPECT_EQ(6u, tables);
}

// Follows each recipe to what is drawn for it: its main product leads to the order model, while
// its own Id leads to the plate and the picture. Afterwards the model map is checked the other way
// round, against the products.
TEST_F(DeviceDataSetTest, EveryRecipesOrderHasItsModelPlateAndPicture)
{
    const std::unique_ptr<TiXmlDocument> list = parse("game/ui/oficianttablelist.xml");
    ASSERT_NE(nullptr, list->RootElement());
    // The three maps have different keys: models go by product Id, plates and pictures by recipe
    // Id, the latter two held in an attribute called "name".
    const std::map<std::string, std::string> models = pathMap(*list->RootElement(), "ProductMap", "Id");
    const std::map<std::string, std::string> plates = pathMap(*list->RootElement(), "PlateRecipeMap", "name");
    const std::map<std::string, std::string> pictures = pathMap(*list->RootElement(), "RecipeMap", "name");
    // Every count check in this test comes before the matching at(), which would throw on a
    // missing key and hide which recipe was at fault.
    ASSERT_EQ(1u, models.count("order")) << "the model of an order still to be cooked";
    expectOrderModel(models.at("order"), false);

    const TiXmlElement* recipes = mDb->RootElement()->FirstChildElement("RecipeList");
    ASSERT_NE(nullptr, recipes);
    int count = 0;
    for (const TiXmlElement* recipe = recipes->FirstChildElement("Recipe"); recipe;
         recipe = recipe->NextSiblingElement("Recipe"), ++count)
    {
        const std::string id = recipe->Attribute("Id");
        SCOPED_TRACE(id);
        const char* main = recipe->Attribute("MainProduct");
        ASSERT_NE(nullptr, main);
        ASSERT_EQ(1u, models.count(main)) << "no order model for the product " << main;
        // Recipes with the same main product share a model, which is then simply checked again.
        expectOrderModel(models.at(main), true);
        ASSERT_EQ(1u, plates.count(id)) << "no plate";
        expectSheetMaterial(plates.at(id).c_str());
        ASSERT_EQ(1u, pictures.count(id)) << "no picture";
        EXPECT_TRUE(inData(pictures.at(id))) << pictures.at(id);
    }
    // Guards against an empty RecipeList, with which the loop above would have checked nothing.
    EXPECT_GT(count, 0);
    for (const auto& entry : models)
    {
        // Catches entries left behind when a product is renamed or removed; "order" is the one key
        // that stands for no product.
        EXPECT_TRUE(entry.first == "order" || product(entry.first)) << entry.first << " is no product of the database";
    }

    const std::unique_ptr<TiXmlDocument> tip = parse("game/tips/ProducDyingTip.xml");
    ASSERT_NE(nullptr, tip->RootElement());
    // Together the four comparisons below demand 1 > green > yellow > red > 0: 0.7, 0.4 and 0.1
    // pass, while 0.4, 0.4 and 0.1 fail. A missing value reads as 0 and breaks the chain.
    const double green = deviceDataSetTest::number(*tip->RootElement(), "GreenValue");
    const double yellow = deviceDataSetTest::number(*tip->RootElement(), "YellowValue");
    const double red = deviceDataSetTest::number(*tip->RootElement(), "RedValue");
    EXPECT_LT(green, 1.0);
    EXPECT_GT(green, yellow);
    EXPECT_GT(yellow, red);
    EXPECT_GT(red, 0.0);
    for (const char* colour : {"Green", "Yellow", "Red"})
        EXPECT_EQ(4u, attributeNumbers(tip->RootElement()->Attribute(colour)).size()) << colour;
}

namespace deviceDataSetTest
{
    // Column and row of floor cells. As a set it drops duplicates, so areas can be joined and
    // searched without further care.
    typedef std::set<std::pair<int, int>> tCells;

    // The whole-number counterpart of number(): 0 when the attribute is missing, so a cell that
    // leaves out x or y lies in column or row 0.
    int intAttribute(const TiXmlElement& _element, const char* _name)
    {
        int value = 0;
        _element.QueryIntAttribute(_name, &value);
        return value;
    }

    // The "x" and "y" of every child of _list.
    tCells cellList(const TiXmlElement& _list)
    {
        tCells cells;
        for (const TiXmlElement* cell = _list.FirstChildElement(); cell; cell = cell->NextSiblingElement())
            cells.insert({intAttribute(*cell, "x"), intAttribute(*cell, "y")});
        return cells;
    }
}

// Rebuilds the floor of a new café from its description, noting which cells are blocked and which
// belong to the bar counter, and then checks every cell where a stool may be mounted against that
// picture.
TEST_F(DeviceDataSetTest, BarStoolsStandOnlyInFrontOfTheNewCafesBarCounter)
{
    using deviceDataSetTest::intAttribute;
    using deviceDataSetTest::tCells;
    const std::unique_ptr<TiXmlDocument> pole = parse("game/pole.xml");
    const TiXmlElement& floor = *pole->RootElement();
    const int columns = intAttribute(floor, "CellCountX");
    const int rows = intAttribute(floor, "CellCountY");
    // Starts with the cells the floor itself lists; those blocked by the furniture are added in
    // the loop below.
    tCells blocked = deviceDataSetTest::cellList(*floor.FirstChildElement("DefaultCells"));
    // The new café's furniture: the cells it blocks, and those of its bar counter.
    tCells counter;
    for (const TiXmlElement* placed = floor.FirstChildElement("DefaultLayer")->FirstChildElement(); placed;
         placed = placed->NextSiblingElement())
    {
        const std::string id = placed->Attribute("id");
        const TiXmlElement* record = device(id);
        // The id in the floor's description must be a device of the database, because its geometry
        // file is found through that record.
        ASSERT_NE(nullptr, record) << id;
        const std::unique_ptr<TiXmlDocument> geometry = parse(record->Attribute("Geometry"));
        const TiXmlElement& area = *geometry->RootElement()->FirstChildElement("Area");
        for (const TiXmlElement* cell = area.FirstChildElement("cell"); cell; cell = cell->NextSiblingElement("cell"))
        {
            // Moves a cell from the device's own grid to the floor: a device placed at column 5
            // with OrgX 1 has its cell x 2 in column 5 + 2 - 1 = 6. Rows work the same way.
            const std::pair<int, int> at{intAttribute(*placed, "x") + intAttribute(*cell, "x") - intAttribute(area, "OrgX"),
                                         intAttribute(*placed, "y") + intAttribute(*cell, "y") - intAttribute(area, "OrgY")};
            if (intAttribute(*cell, "path") == 1)
                blocked.insert(at);
            // A test for the start of the id, so every variant of the counter counts. All its
            // cells are taken, whether they block the way or not.
            if (id.rfind("bar_counter", 0) == 0)
                counter.insert(at);
        }
    }
    // With no counter cells every stool cell below would fail; this names the real cause once.
    ASSERT_FALSE(counter.empty()) << "the new café has a bar counter";
    const TiXmlElement* expansions = mDb->RootElement()->FirstChildElement("Expansions");
    ASSERT_NE(nullptr, expansions);
    // Needed to tell how many mount areas each stool must have.
    size_t expansionCount = 0;
    for (const TiXmlElement* expansion = expansions->FirstChildElement(); expansion; expansion = expansion->NextSiblingElement())
        ++expansionCount;

    size_t stools = 0;
    for (const TiXmlElement* item : devices())
    {
        if (item->Attribute("IsBarSeat") == nullptr || std::string(item->Attribute("IsBarSeat")) != "true")
            continue;
        ++stools;
        SCOPED_TRACE(item->Attribute("Id"));
        const std::unique_ptr<TiXmlDocument> geometry = parse(item->Attribute("Geometry"));
        const TiXmlElement& root = *geometry->RootElement();
        const TiXmlElement* local = root.FirstChildElement("LocalMountArea");
        ASSERT_NE(nullptr, local) << "a stool has local mount cells";
        ASSERT_NE(nullptr, root.FirstChildElement("MountArea")) << "the area the shop looks in";
        // The area without a number comes first, then MountArea0, MountArea1 and so on up to the
        // first number that is missing. A gap in the numbering therefore ends the list early and
        // shows up in the count below.
        std::vector<tCells> areas{deviceDataSetTest::cellList(*root.FirstChildElement("MountArea"))};
        for (size_t n = 0; root.FirstChildElement("MountArea" + std::to_string(n)); ++n)
            areas.push_back(deviceDataSetTest::cellList(*root.FirstChildElement("MountArea" + std::to_string(n))));
        // With 3 expansions a stool needs 4 areas.
        EXPECT_EQ(expansionCount + 1, areas.size()) << "the plain area and one for each expansion";
        // The areas are joined, so each cell is checked once, and a stool's neighbouring cell may
        // come from a different area than the cell itself.
        tCells all;
        for (const tCells& area : areas)
            all.insert(area.begin(), area.end());
        ASSERT_FALSE(all.empty());
        for (const std::pair<int, int>& cell : all)
        {
            SCOPED_TRACE(std::to_string(cell.first) + " " + std::to_string(cell.second));
            // Columns and rows count from 0, so the last valid cell is one less than the count.
            EXPECT_TRUE(cell.first >= 0 && cell.first < columns && cell.second >= 0 && cell.second < rows) << "on the floor";
            EXPECT_FALSE(blocked.count(cell)) << "free in a new café";
            // In front means one row higher than the counter: a stool at 4 6 needs a counter cell
            // at 4 5.
            EXPECT_TRUE(counter.count({cell.first, cell.second - 1})) << "in front of the bar counter";
            // A stool standing there needs only cells of the area.
            for (const TiXmlElement* offset = local->FirstChildElement(); offset; offset = offset->NextSiblingElement())
            {
                const std::vector<double> by = attributeNumbers(offset->Attribute("PointOffset"));
                ASSERT_EQ(2u, by.size());
                // The offset is subtracted as for the wait points, with its fraction cut towards
                // zero: from cell 4 6 an offset of -1 0 asks for cell 5 6, and one of 0.5 0 for 4
                // 6 itself.
                EXPECT_TRUE(all.count({cell.first - int(std::trunc(by[0])), cell.second - int(std::trunc(by[1]))}));
            }
        }
    }
    EXPECT_EQ(2u, stools);
}

// The floor and the grid drawn over it are described in two files that repeat the same measures; a
// change to one must be made in the other.
TEST_F(DeviceDataSetTest, ThePlacementGridLiesOverTheFloorsCellsInABlendedMaterial)
{
    const std::unique_ptr<TiXmlDocument> pole = parse("game/pole.xml");
    const std::unique_ptr<TiXmlDocument> grid = parse("game/scene/grid.xml");
    const TiXmlElement& floor = *pole->RootElement();
    const TiXmlElement& placement = *grid->RootElement();
    // The cell counts are compared as text, so they must be written alike in both files. The
    // std::string makes this a comparison of content and not of pointers.
    EXPECT_EQ(std::string(floor.Attribute("CellCountX")), placement.Attribute("CellCountX"));
    EXPECT_EQ(std::string(floor.Attribute("CellCountY")), placement.Attribute("CellCountY"));
    // Compared number by number, so a different spelling such as 1 and 1.0 does not matter here.
    EXPECT_EQ(attributeNumbers(floor.Attribute("CellSize")), attributeNumbers(placement.Attribute("CellSize")));
    const std::vector<double> offset = attributeNumbers(floor.Attribute("PoleOffset"));
    ASSERT_EQ(2u, offset.size());
    // The floor's offset has two numbers and the grid's origin three: -10 4 on the floor becomes
    // -10 0 4, with the height 0 put in between.
    EXPECT_EQ((std::vector<double>{offset[0], 0.0, offset[1]}), attributeNumbers(placement.Attribute("Org")));
    EXPECT_EQ(std::string("false"), placement.Attribute("Visible")) << "hidden in play";
    // Blending is part of this check, and the translucent colours below depend on it: without it
    // their fourth number would not let the floor show through.
    expectSheetMaterial(placement.Attribute("MaterialName"));
    // No place is drawn at all; the others show through.
    const std::vector<double> hidden = attributeNumbers(placement.Attribute("HidenColor"));
    ASSERT_EQ(4u, hidden.size());
    EXPECT_EQ(0.0, hidden[3]);
    for (const char* colour : {"GreenColor", "RedColor", "YellowColor"})
    {
        const std::vector<double> rgba = attributeNumbers(placement.Attribute(colour));
        ASSERT_EQ(4u, rgba.size()) << colour;
        // Both limits are exclusive: 0.5 passes, while 0.2 is too faint and 0.9 too solid.
        EXPECT_TRUE(rgba[3] > 0.2 && rgba[3] < 0.9) << colour << " is translucent";
    }
}
