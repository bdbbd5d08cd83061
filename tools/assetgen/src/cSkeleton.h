// A skeleton built in code, written as OGRE skeleton XML: bones in a tree
// with their rest positions, and animations sampled from pose functions.
#pragma once

#include "sFrame.h"
#include "sVector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen
{
    class cSkeleton
    {
    public:
        // A bone's offset from its rest pose: a turn about an axis through the
        // bone's origin, then a shift in its parent's axes.
        struct sBonePose
        {
            sVector3 translate;
            sVector3 axis{0.0, 0.0, 1.0};
            double angle = 0.0; // radians, counter-clockwise looking down the axis
        };
        // The bones an animation moves, by name; the others keep their rest pose.
        typedef std::map<std::string, sBonePose> tPose;
        typedef std::function<tPose(double _time)> tPoseFunction;

        // Adds a bone at a place in model space and returns its index, which
        // the mesh's bone assignments use. Every bone but the root rests
        // unturned in its parent's axes. _parent is an earlier bone's name, or
        // empty for the root. Throws std::invalid_argument for a name given
        // twice or an unknown parent.
        uint16_t addBone(const std::string& _name, const std::string& _parent, const sVector3& _position);
        // Rests the root turned by _radians about the vertical (+y), counter-
        // clockwise seen from above. The other bones keep their places in the
        // root's axes, so the whole skeleton turns with it about the root's
        // origin: a mesh built for the unturned skeleton is turned the same
        // way to match (cSkinnedMesh::turnAboutVertical).
        void setRootTurn(double _radians) { mRootTurn = _radians; }
        // Throws std::invalid_argument for an unknown name.
        uint16_t boneIndex(const std::string& _name) const;
        size_t boneCount() const { return mBones.size(); }
        // The name of bone _index; throws std::out_of_range for another index.
        const std::string& boneName(uint16_t _index) const { return mBones.at(_index).name; }

        // An animation of _length seconds keyed at _steps + 1 evenly spaced
        // times from 0 to _length. Each bone the pose function names at time 0
        // gets a track. With _loop the last key frame repeats the first one
        // exactly, so the loop has no seam. Throws std::invalid_argument for a
        // length that is not positive, fewer than one step, a name given
        // twice, a pose naming an unknown bone, or poses that do not all name
        // the same bones.
        void addAnimation(const std::string& _name, double _length, int _steps, bool _loop,
                          const tPoseFunction& _poseAt);

        // Where the bone is and how it is turned in the root's axes (the root's
        // rest turn left out) when the skeleton takes _pose, as OGRE places
        // it: each bone's turn, then its shift, in its parent's axes. Throws
        // std::invalid_argument for an unknown name.
        sFrame boneFrame(const std::string& _name, const tPose& _pose) const;

        std::string toXml() const;

    private:
        struct sBone
        {
            std::string name;
            int parent; // index, -1 for the root
            sVector3 position; // in model space
        };
        struct sAnimation
        {
            std::string name;
            double length;
            std::vector<double> times;
            std::vector<tPose> poses; // one per time
        };

        int findBone(const std::string& _name) const;
        // The bone's rest position relative to its parent.
        sVector3 localPosition(const sBone& _bone) const;

        std::vector<sBone> mBones;
        std::vector<sAnimation> mAnimations;
        double mRootTurn = 0.0;
    };
}
