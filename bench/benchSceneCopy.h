// What a rendered 3D scene shows, as plain text, so that a bare OGRE program
// can draw the same thing: the camera, the viewport's background, the ambient
// and the lights, and every entity in the scene with its mesh, its node's
// world placement, its sub-entities' materials and the animations it plays ("@",
// name, time position, weight each). The engine's side of a rendered
// benchmark writes it; the bare side reads it and builds the copy in its own
// scene manager (a skinned mesh plays the animations it played, from where
// they were; materials the bare program does not know keep the mesh's own).
// An entity of a mesh made in
// code, which the bare program cannot load (the characters' flat ground
// shadows), is written as a "square" of its side with the bounds the camera
// culls it by (which may hold less than the whole square) and made again as
// one. Entities that share a scene node share one in the copy too ("node"
// lines, numbered in order, before the entities on them), so that the camera
// culls them together as it does in the scene. Objects made in code (the
// actors' billboard quads) are written section by section as "manual" lines:
// the render queue they draw in, the look of their material's first pass
// (texture, blending, depth, lighting, culling, alpha rejection) and their
// triangles, which the copy makes again, one material for each look.
// The file starts with the window's vsync setting ("vsync 0" or "1"), which
// the bare program opens its window with. The UI the engine drew over the
// scene comes as "ui" and "ui_particles" lines (benchUiCopy writes them),
// each made again as an object drawn in the UI's render-queue group in clip
// space, one render priority per draw so that they draw in their order, and
// the particles' textures as "picture" lines, made again from their pixels.
#pragma once

#include "benchParticleCopy.h"
#include "scene/particles/pyroGraphicsDeviceOgre.h"
#include "ui/uiSpriteManager.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreLight.h>
#include <OgreManualObject.h>
#include <OgreRenderWindow.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreVertexIndexData.h>
#include <OgreViewport.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace benchSceneCopy
{
    inline void writePlace(std::ostream& _out, const Ogre::Vector3& _position, const Ogre::Quaternion& _orientation,
                           const Ogre::Vector3& _scale)
    {
        _out << _position.x << ' ' << _position.y << ' ' << _position.z << ' ' << _orientation.w << ' '
             << _orientation.x << ' ' << _orientation.y << ' ' << _orientation.z << ' ' << _scale.x << ' '
             << _scale.y << ' ' << _scale.z;
    }

    inline void writePlace(std::ostream& _out, const Ogre::Node& _node)
    {
        writePlace(_out, _node._getDerivedPosition(), _node._getDerivedOrientation(), _node._getDerivedScale());
    }

    inline Ogre::SceneNode* readPlace(std::istream& _in, Ogre::SceneManager& _manager)
    {
        Ogre::Vector3 p, s;
        Ogre::Quaternion q;
        _in >> p.x >> p.y >> p.z >> q.w >> q.x >> q.y >> q.z >> s.x >> s.y >> s.z;
        Ogre::SceneNode* node = _manager.getRootSceneNode()->createChildSceneNode(p, q);
        node->setScale(s);
        return node;
    }

    // The side of a flat square mesh made in code, read from its corners.
    inline float squareSide(const Ogre::Mesh& _mesh)
    {
        const Ogre::VertexData& vertices =
            _mesh.sharedVertexData ? *_mesh.sharedVertexData : *_mesh.getSubMesh(0)->vertexData;
        const Ogre::VertexElement* position = vertices.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        const Ogre::HardwareVertexBufferSharedPtr buffer =
            vertices.vertexBufferBinding->getBuffer(position->getSource());
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        Ogre::AxisAlignedBox corners;
        for (size_t i = 0; i < vertices.vertexCount; ++i)
        {
            float* xyz = nullptr;
            position->baseVertexPointerToElement(
                static_cast<char*>(lock.pData) + (vertices.vertexStart + i) * buffer->getVertexSize(), &xyz);
            corners.merge(Ogre::Vector3(xyz[0], xyz[1], xyz[2]));
        }
        return corners.getSize().x;
    }

    // A flat square mesh made in code: its side, its bounds and its bounding
    // radius.
    inline void writeSquare(std::ostream& _out, const Ogre::Mesh& _mesh)
    {
        const Ogre::AxisAlignedBox& bounds = _mesh.getBounds();
        _out << squareSide(_mesh) << ' ' << bounds.getMinimum().x << ' ' << bounds.getMinimum().y << ' '
             << bounds.getMinimum().z << ' ' << bounds.getMaximum().x << ' ' << bounds.getMaximum().y << ' '
             << bounds.getMaximum().z << ' ' << _mesh.getBoundingSphereRadius();
    }

    // The name of the flat square mesh facing up that _fields describe next
    // (as writeSquare wrote it), made once.
    inline std::string readSquare(std::istream& _fields)
    {
        float side = 0, radius = 0;
        Ogre::Vector3 low, high;
        _fields >> side >> low.x >> low.y >> low.z >> high.x >> high.y >> high.z >> radius;
        std::ostringstream name;
        name << "plain_square_" << side << '_' << low.x << '_' << low.y << '_' << low.z << '_' << high.x << '_'
             << high.y << '_' << high.z << '_' << radius;
        const std::string mesh = name.str();
        Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
        if (!meshes.resourceExists(mesh, Ogre::RGN_DEFAULT))
        {
            const Ogre::MeshPtr square =
                meshes.createPlane(mesh, Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), side, side, 1, 1,
                                   true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
            square->_setBounds(Ogre::AxisAlignedBox(low, high), false);
            square->_setBoundingSphereRadius(radius);
        }
        return mesh;
    }

    // Materials the bare program does not know keep the mesh's own.
    inline void setMaterial(Ogre::SubEntity& _sub, const std::string& _material)
    {
        if (Ogre::MaterialManager::getSingleton().resourceExists(_material, Ogre::RGN_AUTODETECT))
            _sub.setMaterialName(_material, Ogre::RGN_AUTODETECT);
    }

    // Whether _object is drawn in _viewport at all.
    inline bool isShown(const Ogre::MovableObject& _object, const Ogre::Viewport& _viewport)
    {
        return _object.isInScene() && _object.isVisible() &&
               (_object.getVisibilityFlags() & _viewport.getVisibilityMask());
    }

    // The look of _material's first pass, as fields: texture
    // ("-" without one), blend factors, depth write and check, lighting,
    // hardware culling, alpha rejection.
    inline void writeLook(std::ostream& _out, const Ogre::Material& _material)
    {
        const Ogre::Pass& pass = *_material.getTechnique(0)->getPass(0);
        const std::string texture =
            pass.getNumTextureUnitStates() > 0 ? pass.getTextureUnitState(0)->getTextureName() : "";
        _out << (texture.empty() ? "-" : texture) << ' ' << int(pass.getSourceBlendFactor()) << ' '
             << int(pass.getDestBlendFactor()) << ' ' << pass.getDepthWriteEnabled() << ' '
             << pass.getDepthCheckEnabled() << ' ' << pass.getLightingEnabled() << ' '
             << int(pass.getCullingMode()) << ' ' << int(pass.getAlphaRejectFunction()) << ' '
             << int(pass.getAlphaRejectValue());
    }

    // The vertices (position, normal, first texture coordinates) and indices
    // of _operation: its operation type, the vertex count and each vertex,
    // the index count and each index.
    inline void writeGeometry(std::ostream& _out, const Ogre::RenderOperation& _operation)
    {
        const Ogre::VertexData& vertices = *_operation.vertexData;
        const Ogre::VertexDeclaration& declaration = *vertices.vertexDeclaration;
        const Ogre::VertexElement* elements[3] = {declaration.findElementBySemantic(Ogre::VES_POSITION),
                                                  declaration.findElementBySemantic(Ogre::VES_NORMAL),
                                                  declaration.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES)};
        const float defaults[3][3] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}};
        const int sizes[3] = {3, 3, 2};
        _out << int(_operation.operationType) << ' ' << vertices.vertexCount;
        for (size_t i = 0; i < vertices.vertexCount; ++i)
            for (int e = 0; e < 3; ++e)
            {
                const float* values = defaults[e];
                std::vector<float> read;
                if (elements[e])
                {
                    const Ogre::HardwareVertexBufferSharedPtr buffer =
                        vertices.vertexBufferBinding->getBuffer(elements[e]->getSource());
                    read.resize(size_t(sizes[e]));
                    buffer->readData((vertices.vertexStart + i) * buffer->getVertexSize() + elements[e]->getOffset(),
                                     read.size() * sizeof(float), read.data());
                    values = read.data();
                }
                for (int v = 0; v < sizes[e]; ++v)
                    _out << ' ' << values[v];
            }
        const Ogre::IndexData* indices = _operation.useIndexes ? _operation.indexData : nullptr;
        _out << ' ' << (indices ? indices->indexCount : 0);
        if (!indices)
            return;
        const Ogre::HardwareIndexBufferSharedPtr& buffer = indices->indexBuffer;
        const size_t size = buffer->getIndexSize();
        for (size_t i = 0; i < indices->indexCount; ++i)
        {
            uint32_t index = 0;
            if (size == 2)
            {
                uint16_t shortIndex = 0;
                buffer->readData((indices->indexStart + i) * size, size, &shortIndex);
                index = shortIndex;
            }
            else
                buffer->readData((indices->indexStart + i) * size, size, &index);
            _out << ' ' << index;
        }
    }

    // Writes what _viewport shows of _manager to _path; the number of entities.
    inline int write(const std::string& _path, Ogre::SceneManager& _manager, const Ogre::Viewport& _viewport)
    {
        std::ofstream out(_path);
        const auto* window = dynamic_cast<const Ogre::RenderWindow*>(_viewport.getTarget());
        out << "vsync " << (window && window->isVSyncEnabled()) << '\n';
        const Ogre::Camera& camera = *_viewport.getCamera();
        const Ogre::ColourValue back = _viewport.getBackgroundColour();
        const Ogre::ColourValue ambient = _manager.getAmbientLight();
        out << "camera " << camera.getFOVy().valueRadians() << ' ' << camera.getNearClipDistance() << ' '
            << camera.getFarClipDistance() << ' ';
        writePlace(out, camera.getDerivedPosition(), camera.getDerivedOrientation(), Ogre::Vector3::UNIT_SCALE);
        out << "\nbackground " << back.r << ' ' << back.g << ' ' << back.b << "\nambient " << ambient.r << ' '
            << ambient.g << ' ' << ambient.b << '\n';
        for (const auto& each : _manager.getMovableObjects("Light"))
        {
            const auto* light = static_cast<const Ogre::Light*>(each.second);
            if (!light->isInScene() || !light->getVisible())
                continue;
            const Ogre::ColourValue colour = light->getDiffuseColour();
            out << "light " << int(light->getType()) << ' ' << colour.r << ' ' << colour.g << ' ' << colour.b << ' ';
            writePlace(out, *light->getParentNode());
            out << '\n';
        }
        int entities = 0;
        std::map<const Ogre::Node*, size_t> nodes;
        // The number of _object's node, written on its first use.
        const auto nodeOf = [&](const Ogre::MovableObject& _object)
        {
            const Ogre::Node* parent = _object.getParentNode();
            const auto node = nodes.emplace(parent, nodes.size());
            if (node.second)
            {
                out << "node ";
                writePlace(out, *parent);
                out << '\n';
            }
            return node.first->second;
        };
        for (const auto& each : _manager.getMovableObjects("Entity"))
        {
            const auto* entity = static_cast<const Ogre::Entity*>(each.second);
            if (!isShown(*entity, _viewport))
                continue;
            const size_t node = nodeOf(*entity);
            const Ogre::Mesh& mesh = *entity->getMesh();
            if (mesh.isManuallyLoaded())
            {
                out << "square ";
                writeSquare(out, mesh);
            }
            else
                out << "entity " << mesh.getName();
            out << ' ' << node;
            for (size_t i = 0; i < entity->getNumSubEntities(); ++i)
                out << ' ' << entity->getSubEntity(i)->getMaterialName();
            if (const Ogre::AnimationStateSet* states = entity->getAllAnimationStates())
                for (const Ogre::AnimationState* state : states->getEnabledAnimationStates())
                    out << " @ " << state->getAnimationName() << ' ' << state->getTimePosition() << ' '
                        << state->getWeight();
            out << '\n';
            ++entities;
        }
        for (const auto& each : _manager.getMovableObjects("ManualObject"))
        {
            auto* manual = static_cast<Ogre::ManualObject*>(each.second);
            if (!isShown(*manual, _viewport))
                continue;
            const size_t node = nodeOf(*manual);
            for (Ogre::ManualObject::ManualObjectSection* section : manual->getSections())
            {
                out << "manual " << node << ' ' << int(manual->getRenderQueueGroup()) << ' ';
                writeLook(out, *section->getMaterial());
                out << ' ';
                writeGeometry(out, *section->getRenderOperation());
                out << '\n';
            }
        }
        return entities;
    }

    // The material of the look that _fields describe next (as writeLook
    // wrote it), made once.
    inline std::string readLook(std::istream& _fields)
    {
        std::string texture;
        int source = 0, dest = 0, cull = 0, reject = 0, rejectValue = 0;
        bool depthWrite = true, depthCheck = true, lighting = true;
        _fields >> texture >> source >> dest >> depthWrite >> depthCheck >> lighting >> cull >> reject >> rejectValue;
        std::ostringstream name;
        name << "plain_look_" << texture << '_' << source << '_' << dest << '_' << depthWrite << '_' << depthCheck
             << '_' << lighting << '_' << cull << '_' << reject << '_' << rejectValue;
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        if (!materials.resourceExists(name.str(), Ogre::RGN_DEFAULT))
        {
            Ogre::Pass& pass =
                *materials.create(name.str(), Ogre::RGN_DEFAULT)->getTechnique(0)->getPass(0);
            if (texture != "-")
                pass.createTextureUnitState(texture);
            pass.setSceneBlending(Ogre::SceneBlendFactor(source), Ogre::SceneBlendFactor(dest));
            pass.setDepthWriteEnabled(depthWrite);
            pass.setDepthCheckEnabled(depthCheck);
            pass.setLightingEnabled(lighting);
            pass.setCullingMode(Ogre::CullingMode(cull));
            pass.setAlphaRejectSettings(Ogre::CompareFunction(reject), Ogre::uchar(rejectValue));
        }
        return name.str();
    }

    // Makes in _object the section whose geometry _fields describe next (as
    // writeGeometry wrote it) in _material; false when the fields are cut
    // short or an index is past the vertices.
    inline bool readGeometry(std::istream& _fields, Ogre::ManualObject& _object, const std::string& _material)
    {
        int type = 0;
        size_t vertices = 0, indices = 0;
        if (!(_fields >> type >> vertices))
            return false;
        _object.begin(_material, Ogre::RenderOperation::OperationType(type));
        for (size_t i = 0; i < vertices; ++i)
        {
            float v[8] = {};
            for (float& value : v)
                if (!(_fields >> value))
                    return false;
            _object.position(v[0], v[1], v[2]);
            _object.normal(v[3], v[4], v[5]);
            _object.textureCoord(v[6], v[7]);
        }
        if (!(_fields >> indices))
            return false;
        for (size_t i = 0; i < indices; ++i)
        {
            uint32_t index = 0;
            if (!(_fields >> index) || index >= vertices)
                return false;
            _object.index(index);
        }
        _object.end();
        return true;
    }

    // The animations of _entity that _fields name next, playing in a loop
    // from their written time, added to _playing.
    inline void readAnimations(std::istream& _fields, Ogre::Entity& _entity,
                               std::vector<Ogre::AnimationState*>& _playing)
    {
        std::string mark, name;
        float time = 0, weight = 1;
        while (_fields >> mark >> name >> time >> weight)
        {
            if (mark != "@" || !_entity.hasAnimationState(name))
                continue;
            Ogre::AnimationState* state = _entity.getAnimationState(name);
            state->setLoop(true);
            state->setEnabled(true);
            state->setTimePosition(time);
            state->setWeight(weight);
            _playing.push_back(state);
        }
    }

    // The vsync setting of the window _path was written from; false when
    // the file cannot be read.
    inline bool readVsync(const std::string& _path)
    {
        std::ifstream in(_path);
        std::string kind;
        bool vsync = false;
        return in >> kind >> vsync && kind == "vsync" && vsync;
    }

    // A material for UI draws named _name, made once by _make (given its
    // pass) unless it exists: no lighting, depth or culling, the corners'
    // colours, linear sampling of _texture ("-" for none) without mipmaps,
    // clamped or mirrored.
    template <typename tMake>
    std::string uiMaterialNamed(const std::string& _name, const std::string& _texture, bool _mirror, tMake _make)
    {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        if (materials.resourceExists(_name, Ogre::RGN_DEFAULT))
            return _name;
        Ogre::Pass& pass = *materials.create(_name, Ogre::RGN_DEFAULT)->getTechnique(0)->getPass(0);
        pass.setLightingEnabled(false);
        pass.setDepthCheckEnabled(false);
        pass.setDepthWriteEnabled(false);
        pass.setCullingMode(Ogre::CULL_NONE);
        pass.setVertexColourTracking(Ogre::TVC_DIFFUSE);
        _make(pass);
        if (_texture != "-")
        {
            Ogre::TextureUnitState* unit = pass.createTextureUnitState(_texture);
            unit->setTextureAddressingMode(_mirror ? Ogre::TextureUnitState::TAM_MIRROR
                                                   : Ogre::TextureUnitState::TAM_CLAMP);
            unit->setTextureFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
        }
        return _name;
    }

    // The material of a UI batch of _texture drawn with the UI's _flags.
    inline std::string uiMaterial(const std::string& _texture, unsigned _flags)
    {
        using namespace tez;
        std::ostringstream name;
        name << "plain_ui_" << _texture << '_' << _flags;
        return uiMaterialNamed(name.str(), _texture, (_flags & RF_MIRROR) != 0, [_flags](Ogre::Pass& _pass) {
            if (_flags & RF_OPAQUE)
                _pass.setSceneBlending(Ogre::SBF_ONE, Ogre::SBF_ZERO);
            else if (_flags & (RF_DEST_COLOUR | RF_DEST_COLOUR_ALT))
                _pass.setSceneBlending(Ogre::SBF_DEST_COLOUR, Ogre::SBF_SOURCE_ALPHA);
            else if (_flags & RF_ADDITIVE)
                _pass.setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE);
            else if (_flags & RF_MULTIPLY)
                _pass.setSceneBlending(Ogre::SBF_ZERO, Ogre::SBF_SOURCE_COLOUR);
            else
                _pass.setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        });
    }

    // The material of a particle draw of _texture with the particle kit's
    // blend codes _source and _dest; empty when a code is unknown.
    inline std::string particleMaterial(const std::string& _texture, int _source, int _dest)
    {
        Ogre::SceneBlendFactor source = Ogre::SBF_ONE, dest = Ogre::SBF_ZERO;
        if (!PyroParticles::CGraphicsDevice_Ogre::blendFactor(_source, source) ||
            !PyroParticles::CGraphicsDevice_Ogre::blendFactor(_dest, dest))
            return {};
        std::ostringstream name;
        name << "plain_particles_" << _texture << '_' << _source << '_' << _dest;
        return uiMaterialNamed(name.str(), _texture, false, [source, dest](Ogre::Pass& _pass) {
            _pass.setSceneBlending(source, dest);
            // The kit never writes the window's alpha.
            _pass.setColourWriteEnabled(true, true, true, false);
        });
    }

    // Makes the quads that _fields describe next (a vertex count, then each
    // vertex as benchUiCopy wrote it), drawn with _material, two triangles a
    // quad from the quad's corners _corners, as the _order-th object of the
    // UI's render-queue group; false when the fields are cut short.
    inline bool readUiQuads(std::istream& _fields, Ogre::SceneManager& _manager, Ogre::ushort _order,
                            const std::string& _material, const Ogre::uint32 (&_corners)[6])
    {
        size_t vertices = 0;
        if (!(_fields >> vertices))
            return false;
        Ogre::ManualObject* batch = _manager.createManualObject();
        batch->setUseIdentityProjection(true);
        batch->setUseIdentityView(true);
        batch->begin(_material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        for (size_t i = 0; i < vertices; ++i)
        {
            float x = 0, y = 0, u = 0, v = 0;
            Ogre::uint32 colour = 0;
            if (!(_fields >> x >> y >> u >> v >> colour))
                return false;
            batch->position(x, y, 0);
            batch->textureCoord(u, v);
            // The packed colour's bytes are red, green, blue, alpha in memory.
            const auto* bytes = reinterpret_cast<const Ogre::uint8*>(&colour);
            batch->colour(Ogre::ColourValue(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f);
        }
        for (Ogre::uint32 quad = 0; quad < vertices / 4; ++quad)
            for (Ogre::uint32 corner : _corners)
                batch->index(quad * 4 + corner);
        batch->end();
        batch->setBoundingBox(Ogre::AxisAlignedBox(Ogre::AxisAlignedBox::EXTENT_INFINITE));
        batch->setRenderQueueGroupAndPriority(tez::cSpriteManager::UI_RENDER_QUEUE, _order);
        _manager.getRootSceneNode()->attachObject(batch);
        return true;
    }

    // Makes the UI batch or particle draw that _fields describe after the
    // line's mark _kind ("ui" or "ui_particles"); false when the fields are
    // cut short or name an unknown blending.
    inline bool readUiDraw(const std::string& _kind, std::istream& _fields, Ogre::SceneManager& _manager,
                           Ogre::ushort _order)
    {
        // The corners of a quad's two triangles as the sprite batcher and
        // the particle kit draw them.
        static const Ogre::uint32 spriteCorners[6] = {1, 3, 0, 1, 2, 3};
        static const Ogre::uint32 particleCorners[6] = {0, 2, 3, 0, 1, 2};
        std::string texture;
        if (!(_fields >> texture))
            return false;
        if (_kind == "ui")
        {
            unsigned flags = 0;
            return _fields >> flags && readUiQuads(_fields, _manager, _order, uiMaterial(texture, flags), spriteCorners);
        }
        int source = 0, dest = 0;
        if (!(_fields >> source >> dest))
            return false;
        const std::string material = particleMaterial(texture, source, dest);
        return !material.empty() && readUiQuads(_fields, _manager, _order, material, particleCorners);
    }

    // Builds in _manager, seen through _viewport's camera, what _path
    // describes, the animations the entities play added to _playing; the
    // number of entities, or -1 when the file cannot be read, an entity or a
    // made object names no node before it or a made object's geometry is
    // broken.
    inline int read(const std::string& _path, Ogre::SceneManager& _manager, Ogre::Viewport& _viewport,
                    std::vector<Ogre::AnimationState*>& _playing)
    {
        std::ifstream in(_path);
        if (!in)
            return -1;
        Ogre::Camera& camera = *_viewport.getCamera();
        int entities = 0;
        Ogre::ushort uiBatches = 0;
        std::vector<Ogre::SceneNode*> nodes;
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            if (kind == "camera")
            {
                float fovy = 0, nearClip = 0, farClip = 0;
                fields >> fovy >> nearClip >> farClip;
                camera.setFOVy(Ogre::Radian(fovy));
                camera.setNearClipDistance(nearClip);
                camera.setFarClipDistance(farClip);
                camera.setAutoAspectRatio(true);
                readPlace(fields, _manager)->attachObject(&camera);
            }
            else if (kind == "background" || kind == "ambient")
            {
                Ogre::ColourValue colour;
                fields >> colour.r >> colour.g >> colour.b;
                if (kind == "background")
                    _viewport.setBackgroundColour(colour);
                else
                    _manager.setAmbientLight(colour);
            }
            else if (kind == "light")
            {
                int type = 0;
                Ogre::ColourValue colour;
                fields >> type >> colour.r >> colour.g >> colour.b;
                Ogre::Light* light = _manager.createLight();
                light->setType(Ogre::Light::LightTypes(type));
                light->setDiffuseColour(colour);
                light->setSpecularColour(Ogre::ColourValue::Black);
                readPlace(fields, _manager)->attachObject(light);
            }
            else if (kind == "node")
                nodes.push_back(readPlace(fields, _manager));
            else if (kind == "entity" || kind == "square")
            {
                std::string mesh;
                if (kind == "entity")
                    fields >> mesh;
                else
                    mesh = readSquare(fields);
                size_t node = 0;
                if (!(fields >> node) || node >= nodes.size())
                    return -1;
                Ogre::Entity* entity = _manager.createEntity(mesh);
                std::string material;
                for (size_t i = 0; i < entity->getNumSubEntities() && fields >> material; ++i)
                    setMaterial(*entity->getSubEntity(i), material);
                readAnimations(fields, *entity, _playing);
                nodes[node]->attachObject(entity);
                ++entities;
            }
            else if (kind == "manual")
            {
                size_t node = 0;
                int queue = 0;
                if (!(fields >> node >> queue) || node >= nodes.size())
                    return -1;
                const std::string material = readLook(fields);
                Ogre::ManualObject* manual = _manager.createManualObject();
                manual->setRenderQueueGroup(Ogre::uint8(queue));
                if (!readGeometry(fields, *manual, material))
                    return -1;
                nodes[node]->attachObject(manual);
            }
            else if ((kind == "ui" || kind == "ui_particles") && !readUiDraw(kind, fields, _manager, uiBatches++))
                return -1;
            else if (kind == "picture" && !benchParticleCopy::readPicture(fields, Ogre::RGN_DEFAULT))
                return -1;
        }
        return entities;
    }
}
