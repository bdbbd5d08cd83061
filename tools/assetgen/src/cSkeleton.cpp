/*
 * Builds a bone tree and its sampled animations, and writes both as skeleton XML. Bones are kept
 * in model space and turned into parent-relative positions when a frame is computed or the XML is
 * written. Parents must be added before their children, and the bones an animation names before
 * that animation. Poses are checked on entry, so the writer can look bones up in every key frame
 * without further tests.
 */
#include "cSkeleton.h"

#include "ogreXmlText.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        // _v turned by _angle radians about the unit _axis (Rodrigues).
        sVector3 turned(const sVector3& _v, const sVector3& _axis, double _angle)
        {
            const double cosine = std::cos(_angle);
            // Holds for a unit axis only. A quarter turn of +x about +z leaves just the cross
            // product, which is +y.
            return _v * cosine + _axis.cross(_v) * std::sin(_angle) + _axis * (_axis.dot(_v) * (1.0 - cosine));
        }

        void writeRotation(std::ostringstream& _out, const char* _element, const sVector3& _axis, double _angle)
        {
            // An axis of zero length has no direction to normalise, so +z stands in and the
            // element still carries a valid axis.
            const sVector3 axis = _axis.length() > 0.0 ? _axis.normalised() : sVector3{0.0, 0.0, 1.0};
            _out << '<' << _element << " angle=\"" << formatNumber(_angle) << "\"><axis" << xyzAttributes(axis)
                 << "/></" << _element << '>';
        }

        bool sameBones(const cSkeleton::tPose& _first, const cSkeleton::tPose& _second)
        {
            if (_first.size() != _second.size())
                return false;
            // Both maps are sorted by name, so walking them in step compares the sets of names.
            // The offsets themselves are not compared.
            for (auto first = _first.begin(), second = _second.begin(); first != _first.end(); ++first, ++second)
                if (first->first != second->first)
                    return false;
            return true;
        }
    }

    uint16_t cSkeleton::addBone(const std::string& _name, const std::string& _parent, const sVector3& _position)
    {
        if (findBone(_name) >= 0)
            throw std::invalid_argument("bone '" + _name + "' is added twice");
        // The parent is looked up before the bone is stored, so its index is smaller than the
        // child's and the tree cannot contain a cycle.
        const int parent = _parent.empty() ? -1 : static_cast<int>(boneIndex(_parent));
        mBones.push_back({_name, parent, _position});
        return static_cast<uint16_t>(mBones.size() - 1);
    }

    uint16_t cSkeleton::boneIndex(const std::string& _name) const
    {
        const int index = findBone(_name);
        if (index < 0)
            throw std::invalid_argument("no bone '" + _name + "'");
        return static_cast<uint16_t>(index);
    }

    int cSkeleton::findBone(const std::string& _name) const
    {
        for (size_t i = 0; i < mBones.size(); ++i)
            if (mBones[i].name == _name)
                return static_cast<int>(i);
        return -1;
    }

    sFrame cSkeleton::boneFrame(const std::string& _name, const tPose& _pose) const
    {
        const int index = findBone(_name);
        if (index < 0)
            throw std::invalid_argument("no bone '" + _name + "'");
        const sBone& bone = mBones[index];
        // The recursion ends here with an untouched frame, whatever the pose holds for the root,
        // because results are given in the root's axes.
        if (bone.parent < 0)
            return {};
        const sFrame parent = boneFrame(mBones[bone.parent].name, _pose);
        sFrame frame;
        const auto posed = _pose.find(_name);
        const sBonePose turn = posed == _pose.end() ? sBonePose() : posed->second;
        // The shift is added in the parent's axes before the bone's own turn is applied, so the
        // turn changes the bone's axes and not its origin.
        frame.origin = parent.pointFrom(localPosition(bone) + turn.translate);
        // The axes start as those of a default frame, are turned in the parent's space and then
        // carried into the root's by the parent's frame.
        for (sVector3& axis : frame.axes)
            axis = parent.directionFrom(turned(axis, turn.axis.normalised(), turn.angle));
        return frame;
    }

    sVector3 cSkeleton::localPosition(const sBone& _bone) const
    {
        // A bone at (0, 3, 0) under a parent at (0, 2, 0) gives (0, 1, 0). The root keeps its
        // model-space place.
        return _bone.parent < 0 ? _bone.position : _bone.position - mBones[_bone.parent].position;
    }

    void cSkeleton::addAnimation(const std::string& _name, double _length, int _steps, bool _loop,
                                 const tPoseFunction& _poseAt)
    {
        // Written as a negation so that a NaN length is refused too.
        if (!(_length > 0.0) || _steps < 1)
            throw std::invalid_argument("animation '" + _name + "' needs a positive length and a step");
        for (const sAnimation& known : mAnimations)
            if (known.name == _name)
                throw std::invalid_argument("animation '" + _name + "' is added twice");
        sAnimation animation{_name, _length, {}, {}};
        // Runs up to and including _steps: a length of 2 with 4 steps gives keys at 0, 0.5, 1, 1.5
        // and 2.
        for (int step = 0; step <= _steps; ++step)
        {
            const double time = _length * step / _steps;
            animation.times.push_back(time);
            // On a loop's last step the pose function is not called. Sampling it there could
            // differ from the first key by rounding.
            animation.poses.push_back(_loop && step == _steps ? animation.poses.front() : _poseAt(time));
            if (!sameBones(animation.poses.front(), animation.poses.back()))
                throw std::invalid_argument("the poses of animation '" + _name + "' name different bones");
        }
        // The first pose stands for all of them, since the loop above has shown that they name the
        // same bones. boneIndex is called just for its exception.
        for (const auto& [bone, pose] : animation.poses.front())
            boneIndex(bone);
        // Stored last, so a throw above leaves the skeleton as it was.
        mAnimations.push_back(std::move(animation));
    }

    std::string cSkeleton::toXml() const
    {
        std::ostringstream out;
        // The classic locale keeps digit grouping out of the bone ids, whatever the global locale
        // is.
        out.imbue(std::locale::classic());
        out << "<skeleton>\n  <bones>\n";
        for (size_t i = 0; i < mBones.size(); ++i)
        {
            out << "    <bone id=\"" << i << "\" name=\"" << mBones[i].name << "\"><position"
                << xyzAttributes(localPosition(mBones[i])) << "/>";
            const bool root = mBones[i].parent < 0;
            // Only a root carries a rest turn. The children's positions are relative, so they
            // follow it unchanged.
            writeRotation(out, "rotation", {0.0, 1.0, 0.0}, root ? mRootTurn : 0.0);
            out << "</bone>\n";
        }
        out << "  </bones>\n  <bonehierarchy>\n";
        for (const sBone& bone : mBones)
            if (bone.parent >= 0)
                out << "    <boneparent bone=\"" << bone.name << "\" parent=\"" << mBones[bone.parent].name
                    << "\"/>\n";
        out << "  </bonehierarchy>\n  <animations>\n";
        for (const sAnimation& animation : mAnimations)
        {
            out << "    <animation name=\"" << animation.name << "\" length=\"" << formatNumber(animation.length)
                << "\">\n      <tracks>\n";
            // Tracks in bone order.
            for (const sBone& bone : mBones)
            {
                // A bone without a track keeps its rest pose. Looking at the first pose is enough,
                // and for the same reason at() below finds the bone in every key frame.
                if (!animation.poses.front().count(bone.name))
                    continue;
                out << "        <track bone=\"" << bone.name << "\">\n          <keyframes>\n";
                for (size_t k = 0; k < animation.times.size(); ++k)
                {
                    const sBonePose& pose = animation.poses[k].at(bone.name);
                    out << "            <keyframe time=\"" << formatNumber(animation.times[k]) << "\"><translate"
                        << xyzAttributes(pose.translate) << "/>";
                    writeRotation(out, "rotate", pose.axis, pose.angle);
                    out << "</keyframe>\n";
                }
                out << "          </keyframes>\n        </track>\n";
            }
            out << "      </tracks>\n    </animation>\n";
        }
        out << "  </animations>\n</skeleton>\n";
        return out.str();
    }
}
