// The walking characters of a rendered scene as plain text, written after
// the scene copy (benchSceneCopy) into the same file, so that a bare OGRE
// program can walk the same figures: the floor's free cells ("cell x y z",
// their centres at the floor level) and one "walker" line per character:
// its mesh, its node's scale, its walking animation with the rate it plays
// at, its walking speed in units a second, the material and the square
// (benchSceneCopy::writeSquare) of the flat shadow under it, and its
// sub-entities' materials. The scene copy's reader passes over these lines.
//
// cPlainWalkers is the bare side: each figure, with its shadow, walks in a
// straight line from free cell to free cell drawn by a seeded generator,
// facing where it goes, its walking animation enabled and advanced by the
// frame time.
#pragma once

#include "benchSceneCopy.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace benchWalkerCopy
{
    // The seed of the draws of start and target cells, on both sides.
    const unsigned kSeed = 20261215;

    // A cell index in [0, _count) drawn from _random.
    inline size_t drawCell(std::mt19937& _random, size_t _count)
    {
        return std::uniform_int_distribution<size_t>(0, _count - 1)(_random);
    }

    inline void writeCell(std::ostream& _out, const Ogre::Vector3& _centre)
    {
        _out << "cell " << _centre.x << ' ' << _centre.y << ' ' << _centre.z << '\n';
    }

    // _figure plays _animation at _rate times its own speed and walks at
    // _speed; _shadow lies flat under it.
    inline void writeWalker(std::ostream& _out, const Ogre::Entity& _figure, const std::string& _animation,
                            float _rate, float _speed, const Ogre::Entity& _shadow)
    {
        const Ogre::Vector3 scale = _figure.getParentNode()->_getDerivedScale();
        _out << "walker " << _figure.getMesh()->getName() << ' ' << scale.x << ' ' << scale.y << ' ' << scale.z
             << ' ' << _animation << ' ' << _rate << ' ' << _speed << ' '
             << _shadow.getSubEntity(0)->getMaterialName() << ' ';
        benchSceneCopy::writeSquare(_out, *_shadow.getMesh());
        for (size_t i = 0; i < _figure.getNumSubEntities(); ++i)
            _out << ' ' << _figure.getSubEntity(i)->getMaterialName();
        _out << '\n';
    }

    class cPlainWalkers
    {
    public:
        // Builds in _manager the walkers _path lists, each on a drawn cell;
        // their number, or -1 when the file cannot be read or lists walkers
        // without cells.
        int read(const std::string& _path, Ogre::SceneManager& _manager)
        {
            std::ifstream in(_path);
            if (!in)
                return -1;
            std::string line;
            while (std::getline(in, line))
            {
                std::istringstream fields(line);
                std::string kind;
                fields >> kind;
                if (kind == "cell")
                {
                    Ogre::Vector3 centre;
                    fields >> centre.x >> centre.y >> centre.z;
                    mCells.push_back(centre);
                }
                else if (kind == "walker")
                    mWalkers.push_back(readWalker(fields, _manager));
            }
            if (!mWalkers.empty() && mCells.empty())
                return -1;
            for (sWalker& walker : mWalkers)
            {
                walker.mNode->setPosition(mCells[drawCell(mRandom, mCells.size())]);
                aim(walker);
            }
            return int(mWalkers.size());
        }

        // Every walker _seconds further on its way.
        void frame(float _seconds)
        {
            for (sWalker& walker : mWalkers)
            {
                walker.mAnimation->addTime(_seconds * walker.mRate);
                const Ogre::Vector3 way = walker.mTarget - walker.mNode->getPosition();
                const float step = walker.mSpeed * _seconds;
                if (way.length() > step)
                    walker.mNode->translate(way.normalisedCopy() * step);
                else
                {
                    walker.mNode->setPosition(walker.mTarget);
                    aim(walker);
                }
            }
        }

    private:
        struct sWalker
        {
            Ogre::SceneNode* mNode = nullptr;
            Ogre::AnimationState* mAnimation = nullptr;
            float mRate = 1;
            float mSpeed = 0;
            Ogre::Vector3 mTarget;
        };

        sWalker readWalker(std::istream& _fields, Ogre::SceneManager& _manager)
        {
            std::string mesh, animation, shadowMaterial;
            Ogre::Vector3 scale;
            sWalker walker;
            _fields >> mesh >> scale.x >> scale.y >> scale.z >> animation >> walker.mRate >> walker.mSpeed >>
                shadowMaterial;
            const std::string shadowMesh = benchSceneCopy::readSquare(_fields);
            walker.mNode = _manager.getRootSceneNode()->createChildSceneNode();
            walker.mNode->setScale(scale);
            Ogre::Entity* figure = _manager.createEntity(mesh);
            std::string material;
            for (size_t i = 0; i < figure->getNumSubEntities() && _fields >> material; ++i)
                benchSceneCopy::setMaterial(*figure->getSubEntity(i), material);
            walker.mNode->attachObject(figure);
            walker.mAnimation = figure->getAnimationState(animation);
            walker.mAnimation->setLoop(true);
            walker.mAnimation->setEnabled(true);
            walker.mNode->attachObject(shadow(_manager, shadowMesh, shadowMaterial));
            return walker;
        }

        // The flat shadow under a figure.
        static Ogre::Entity* shadow(Ogre::SceneManager& _manager, const std::string& _mesh,
                                    const std::string& _material)
        {
            Ogre::Entity* entity = _manager.createEntity(_mesh);
            benchSceneCopy::setMaterial(*entity->getSubEntity(0), _material);
            entity->setCastShadows(false);
            return entity;
        }

        // A new target cell, the figure's x axis turned toward it.
        void aim(sWalker& _walker)
        {
            _walker.mTarget = mCells[drawCell(mRandom, mCells.size())];
            const Ogre::Vector3 way = _walker.mTarget - _walker.mNode->getPosition();
            if (way.squaredLength() > 0)
                _walker.mNode->setOrientation(
                    Ogre::Quaternion(Ogre::Radian(std::atan2(-way.z, way.x)), Ogre::Vector3::UNIT_Y));
        }

        std::mt19937 mRandom{kSeed};
        std::vector<Ogre::Vector3> mCells;
        std::vector<sWalker> mWalkers;
    };
}
