/*
 * Describes each particle effect as plain settings and turns them into the engine's file data. An
 * effect function fills one or more sLayerLook values, layer() converts each into an sLayer, and
 * effect() puts the layers into a single emitter beside the shapes they draw with. Layers and
 * shapes meet only through the eShape ids, so the two lists given to effect() have to agree. The
 * table in particleEffects() pairs each path with its function, and registration wraps that
 * function so that pictures are drawn and bytes written only when the generator runs.
 */
#include "generators/particleEffectGenerator.h"

#include "generators/particleTextureArt.h"
#include "pngEncoder.h"
#include "pyroMeanings.h"
#include "pyroWriter.h"

namespace assetgen
{
    using namespace PyroParticles;

    namespace
    {
        // Ids that tie a layer to its picture: shape() stores one in sShape::id and layer() stores
        // the same number in shapeId. They need to be distinct only within one file, so two
        // effects may give the same id different names, as SHAPE_DOT is "glow" in one and "glint"
        // in another.
        enum eShape : uint32_t
        {
            SHAPE_DOT = 1,
            SHAPE_STAR = 2,
            SHAPE_PUFF = 3,
            SHAPE_HEART = 4,
            SHAPE_CONFETTI = 5
        };

        // A time and value pair that lets the effects write curves as short brace lists, without
        // depending on the other fields of sCurveKey.
        struct sKey
        {
            float time, value;
        };

        // Copies the keys in the order given, without sorting or checking them, so list them by
        // rising time. The effects run their times from 0 at birth to 1 at the end of life,
        // whatever the layer's life is. Any field of sCurveKey other than time and value keeps its
        // default.
        cCurve keys(std::initializer_list<sKey> _keys, bool _smooth = true)
        {
            std::vector<sCurveKey> out;
            for (const sKey& key : _keys)
            {
                sCurveKey curveKey;
                curveKey.time = key.time;
                curveKey.value = key.value;
                out.push_back(curveKey);
            }
            return cCurve(out, _smooth);
        }

        // Wraps a drawn picture as a shape with a single frame.
        sShape shape(eShape _id, const std::string& _name, const cImage& _picture)
        {
            sShape out;
            out.id = _id;
            out.name = _name;
            // The frame carries the picture as PNG bytes together with its size in pixels, 64 by
            // 64 for the pictures of particleTextureArt.h. The size is read from the image itself,
            // so it follows a change of kParticleTextureSize.
            out.frames.push_back({encodePng(_picture), float(_picture.width()), float(_picture.height())});
            return out;
        }

        // What one layer of particles does; values in the units of pyroMeanings.h.
        struct sLayerLook
        {
            // The defaults leave a layer silent: rate and burst are both 0, so an effect has to
            // set at least one of them for particles to be born.
            std::string name;
            eShape shape = SHAPE_DOT;
            bool additive = false;
            float rate = 0, burst = 0;
            float life = 1, lifeVariation = 0;
            float speed = 0, speedVariation = 0;
            float direction = 0, spread = 0;
            float size = 16, sizeVariation = 0;
            float spin = 0, spinVariation = 0;
            float gravity = 0, drag = 0;
            // These two are handed over as they are, so a look that leaves one unset passes on a
            // default-built cCurve, as the sparks do for size and the twinkles for opacity.
            cCurve sizeOverLife;
            cCurve opacityOverLife;
            std::vector<sColourKey> colours;
        };

        // Translates a look into the file's layer. Plain numbers become curves made from a single
        // value, while the two over-life curves and the colour keys keep their course. A new field
        // in sLayerLook has no effect until it is also copied here.
        sLayer layer(const sLayerLook& _look)
        {
            sLayer out;
            out.hasShape = true;
            out.shapeId = _look.shape;
            out.name = _look.name;
            out.additive = _look.additive;
            // Set for additive and ordinary layers alike, as the pictures carry their form in the
            // alpha channel and are plain white or grey in colour.
            out.sourceAlpha = true;
            out.colour = cColourTrack(_look.colours, 1, false);
            out.curves[L_RATE] = cCurve(_look.rate);
            out.curves[L_BURST] = cCurve(_look.burst);
            out.curves[L_LIFE] = cCurve(_look.life);
            out.curves[L_LIFE_VARIATION] = cCurve(_look.lifeVariation);
            out.curves[L_SPEED] = cCurve(_look.speed);
            out.curves[L_SPEED_VARIATION] = cCurve(_look.speedVariation);
            out.curves[L_DIRECTION] = cCurve(_look.direction);
            out.curves[L_SPREAD] = cCurve(_look.spread);
            out.curves[L_SIZE] = cCurve(_look.size);
            out.curves[L_SIZE_VARIATION] = cCurve(_look.sizeVariation);
            out.curves[L_SPIN] = cCurve(_look.spin);
            out.curves[L_SPIN_VARIATION] = cCurve(_look.spinVariation);
            out.curves[L_GRAVITY] = cCurve(_look.gravity);
            out.curves[L_DRAG] = cCurve(_look.drag);
            out.curves[L_SIZE_OVER_LIFE] = _look.sizeOverLife;
            out.curves[L_OPACITY_OVER_LIFE] = _look.opacityOverLife;
            return out;
        }

        // One emitter "Main" of the given layers, born within _radius of its point.
        sPyroFileData effect(std::vector<sShape> _shapes, std::vector<sLayerLook> _layers, float _radius)
        {
            // Both lists arrive by value, so the shapes can be moved into the file without
            // touching the caller's copy. Each layer's shape id must be among _shapes, because the
            // pictures travel inside the file. Layers keep the order in which the caller lists
            // them.
            sPyroFileData file;
            file.shapes = std::move(_shapes);
            sEmitter emitter;
            emitter.name = "Main";
            emitter.curves[E_RADIUS] = cCurve(_radius);
            for (const sLayerLook& look : _layers)
                emitter.layers.push_back(layer(look));
            // The emitter is copied into the file here, so its name, radius and layers have to be
            // complete before this line.
            file.emitters.push_back(emitter);
            return file;
        }

        // Builds a colour key from a 0xRRGGBB number, so effects can write colours as in a paint
        // program.
        sColourKey colour(float _time, uint32_t _rgb, float _alpha = 1)
        {
            // Each channel is shifted down, masked to 8 bits and divided by 255: 0xffc04a gives
            // 255, 192 and 74, or about 1.0, 0.753 and 0.290. Bits above the lowest 24 are
            // ignored, and alpha comes only from _alpha.
            return {_time, {((_rgb >> 16) & 0xff) / 255.f, ((_rgb >> 8) & 0xff) / 255.f, (_rgb & 0xff) / 255.f, _alpha}};
        }

        // Stars and sparks flying out of a golden flash, then falling back.
        sPyroFileData levelUpBurst()
        {
            // The flash is one large dot, from a burst of 1 and no rate, that swells 4.5 times
            // (0.4 to 1.8) while its opacity drops to nothing.
            sLayerLook flash;
            flash.name = "flash";
            flash.additive = true;
            flash.burst = 1;
            flash.life = 0.55f;
            flash.size = 180;
            flash.sizeOverLife = keys({{0, 0.4f}, {1, 1.8f}});
            flash.opacityOverLife = keys({{0, 1}, {1, 0}});
            flash.colours = {colour(0, 0xfff1c4), colour(1, 0xffc04a)};

            sLayerLook stars;
            stars.name = "stars";
            stars.shape = SHAPE_STAR;
            stars.additive = true;
            stars.burst = 36;
            // The burst of 36 makes the explosion, and this small rate keeps a few more stars
            // coming for as long as the emitter runs.
            stars.rate = 6;
            stars.life = 1.3f;
            stars.lifeVariation = 0.3f;
            stars.speed = 300;
            stars.speedVariation = 90;
            stars.spread = 360;
            stars.size = 36;
            stars.sizeVariation = 10;
            stars.spin = 0;
            stars.spinVariation = 220;
            stars.gravity = 160;
            stars.drag = 1.4f;
            stars.sizeOverLife = keys({{0, 0.6f}, {0.15f, 1.1f}, {1, 0.4f}});
            // Full opacity is held until 0.7 of the life, so the stars stay bright in flight and
            // fade only over the last part.
            stars.opacityOverLife = keys({{0, 1}, {0.7f, 1}, {1, 0}});
            stars.colours = {colour(0, 0xfff3b0), colour(0.5f, 0xffcf40), colour(1, 0xff9a2a)};

            sLayerLook sparks;
            sparks.name = "sparks";
            sparks.additive = true;
            sparks.burst = 60;
            sparks.life = 0.9f;
            sparks.lifeVariation = 0.3f;
            sparks.speed = 170;
            sparks.speedVariation = 110;
            sparks.spread = 360;
            sparks.size = 12;
            sparks.sizeVariation = 5;
            sparks.gravity = 90;
            sparks.drag = 1.0f;
            sparks.opacityOverLife = keys({{0, 1}, {1, 0}});
            sparks.colours = {colour(0, 0xffffff), colour(0.4f, 0xffe27a), colour(1, 0xffa640)};

            // The flash and the sparks share the one "glow" picture, so two shapes serve three
            // layers. The layers are listed from flash to stars, and the stars come last.
            return effect({shape(SHAPE_DOT, "glow", drawSoftDot()), shape(SHAPE_STAR, "star", drawSparkleStar())},
                          {flash, sparks, stars}, 6);
        }

        // Soft white puffs rising from a cup, widening and fading as they go.
        sPyroFileData coffeeSteam()
        {
            // A steady rate keeps the steam going, and the burst of 2 gives it a start so the cup
            // is not bare at first.
            sLayerLook steam;
            steam.name = "steam";
            steam.shape = SHAPE_PUFF;
            steam.rate = 6;
            steam.burst = 2;
            steam.life = 2.4f;
            steam.lifeVariation = 0.4f;
            steam.speed = 46;
            steam.speedVariation = 10;
            steam.spread = 24;
            steam.size = 44;
            steam.sizeVariation = 10;
            steam.spinVariation = 25;
            // Negative, unlike the positive pull of the level-up stars, which fall back: the puffs
            // keep drifting upwards.
            steam.gravity = -6;
            steam.drag = 0.1f;
            steam.sizeOverLife = keys({{0, 0.5f}, {1, 2.0f}});
            // Starting at 0 lets each puff fade in rather than pop into view. It peaks at 0.8,
            // thins to 0.5 by 0.6 of its life and is gone at the end, when it is also at its
            // widest.
            steam.opacityOverLife = keys({{0, 0}, {0.15f, 0.8f}, {0.6f, 0.5f}, {1, 0}});
            steam.colours = {colour(0, 0xfbf6ee), colour(1, 0xeee6da)};
            return effect({shape(SHAPE_PUFF, "puff", drawSteamPuff())}, {steam}, 7);
        }

        // Golden twinkles popping up around a coin.
        sPyroFileData moneySparkle()
        {
            // The twinkles hardly travel, with a speed of 18 against 300 for the level-up stars,
            // so they seem to flash in place.
            sLayerLook twinkles;
            twinkles.name = "twinkles";
            twinkles.shape = SHAPE_STAR;
            twinkles.additive = true;
            twinkles.rate = 12;
            twinkles.burst = 4;
            twinkles.life = 0.75f;
            twinkles.lifeVariation = 0.2f;
            twinkles.speed = 18;
            twinkles.speedVariation = 12;
            twinkles.spread = 360;
            twinkles.size = 36;
            twinkles.sizeVariation = 10;
            twinkles.spinVariation = 120;
            // Size alone makes the twinkle, growing from 0 to full at 0.3 of the life and
            // shrinking back to 0, so no opacity curve is set.
            twinkles.sizeOverLife = keys({{0, 0}, {0.3f, 1}, {1, 0}});
            twinkles.colours = {colour(0, 0xfff6c8), colour(0.5f, 0xffd84a), colour(1, 0xffb22e)};

            sLayerLook glints;
            glints.name = "glints";
            glints.additive = true;
            glints.rate = 18;
            glints.life = 0.6f;
            glints.lifeVariation = 0.2f;
            glints.speed = 30;
            glints.speedVariation = 20;
            glints.spread = 360;
            glints.size = 11;
            glints.sizeVariation = 4;
            glints.opacityOverLife = keys({{0, 1}, {1, 0}});
            glints.colours = {colour(0, 0xfff0a0), colour(1, 0xffc23a)};

            // The radius of 32 is far wider than the 6 to 10 of the other effects, which spreads
            // the births around the coin instead of at one point.
            return effect({shape(SHAPE_DOT, "glint", drawSoftDot()), shape(SHAPE_STAR, "twinkle", drawSparkleStar())},
                          {glints, twinkles}, 32);
        }

        // Pink hearts floating up from a happy visitor, swaying a little.
        sPyroFileData hearts()
        {
            sLayerLook hearts;
            hearts.name = "hearts";
            hearts.shape = SHAPE_HEART;
            hearts.rate = 2.5f;
            hearts.burst = 2;
            hearts.life = 1.8f;
            hearts.lifeVariation = 0.3f;
            hearts.speed = 58;
            hearts.speedVariation = 14;
            hearts.spread = 50;
            hearts.size = 34;
            hearts.sizeVariation = 6;
            hearts.spinVariation = 30;
            hearts.gravity = -12;
            // The heart pops in: it grows from 0.3 to slightly over full size, 1.1, settles at 1
            // and then shrinks a little as it rises.
            hearts.sizeOverLife = keys({{0, 0.3f}, {0.18f, 1.1f}, {0.3f, 1}, {1, 0.9f}});
            hearts.opacityOverLife = keys({{0, 1}, {0.7f, 1}, {1, 0}});
            hearts.colours = {colour(0, 0xff4f73), colour(1, 0xff7f9c)};
            return effect({shape(SHAPE_HEART, "heart", drawHeart())}, {hearts}, 8);
        }

        // A brownish-grey cloud bursting sideways along the floor and settling.
        sPyroFileData dustPuff()
        {
            // A single burst without a rate, so the cloud is not fed after the first moment. It
            // reuses the steam's picture and gets its brown look from the colour keys alone.
            sLayerLook dust;
            dust.name = "dust";
            dust.shape = SHAPE_PUFF;
            dust.burst = 30;
            dust.life = 0.9f;
            dust.lifeVariation = 0.3f;
            dust.speed = 170;
            dust.speedVariation = 60;
            dust.direction = 0;
            dust.spread = 290;
            dust.size = 46;
            dust.sizeVariation = 12;
            dust.spinVariation = 90;
            dust.gravity = 60;
            // Strong drag against a high starting speed makes the dust shoot out and then slow
            // down quickly, while the size curve goes on widening it.
            dust.drag = 1.8f;
            dust.sizeOverLife = keys({{0, 0.6f}, {1, 1.7f}});
            dust.opacityOverLife = keys({{0, 0.8f}, {1, 0}});
            dust.colours = {colour(0, 0xc8b7a0), colour(1, 0xa89886)};
            return effect({shape(SHAPE_PUFF, "dust", drawSteamPuff())}, {dust}, 10);
        }
    }

        // A finished quest: a warm flash, a ring of golden stars and a shower
        // of confetti in the café's colours that tumbles down and fades.
        sPyroFileData questBurst()
        {
            // Smaller and shorter than the level-up flash, and starting at 0.9 opacity, so that
            // the confetti remains the main thing to see.
            sLayerLook flash;
            flash.name = "flash";
            flash.additive = true;
            flash.burst = 1;
            flash.life = 0.4f;
            flash.size = 150;
            flash.sizeOverLife = keys({{0, 0.5f}, {1, 1.6f}});
            flash.opacityOverLife = keys({{0, 0.9f}, {1, 0}});
            flash.colours = {colour(0, 0xfff4d2), colour(1, 0xffc860)};

            sLayerLook stars;
            stars.name = "stars";
            stars.shape = SHAPE_STAR;
            stars.additive = true;
            stars.burst = 14;
            stars.life = 0.9f;
            stars.lifeVariation = 0.2f;
            stars.speed = 200;
            stars.speedVariation = 50;
            stars.spread = 360;
            stars.size = 30;
            stars.sizeVariation = 8;
            stars.spinVariation = 180;
            stars.drag = 2.2f;
            stars.sizeOverLife = keys({{0, 0.5f}, {0.2f, 1.1f}, {1, 0.3f}});
            stars.opacityOverLife = keys({{0, 1}, {0.6f, 1}, {1, 0}});
            stars.colours = {colour(0, 0xfff3b0), colour(1, 0xffb33a)};

            // The list grows in steps, flash first, then five confetti layers and the stars last,
            // which makes seven layers in one emitter.
            std::vector<sLayerLook> layers = {flash};
            // One layer per paper colour: a layer's particles share its colour track.
            for (const uint32_t paper : {0xe0604a, 0xf0b43c, 0x6fa06f, 0xfdf3e0, 0xe98aa4})
            {
                sLayerLook confetti;
                confetti.name = "confetti";
                confetti.shape = SHAPE_CONFETTI;
                // Nine scraps for each of the five colours, 45 in all. Adding a colour to the list
                // adds nine more.
                confetti.burst = 9;
                confetti.life = 1.4f;
                confetti.lifeVariation = 0.3f;
                confetti.speed = 260;
                confetti.speedVariation = 90;
                confetti.direction = 0;
                confetti.spread = 150;
                confetti.size = 15;
                confetti.sizeVariation = 4;
                confetti.spin = 0;
                confetti.spinVariation = 540;
                confetti.gravity = 420;
                confetti.drag = 1.6f;
                confetti.opacityOverLife = keys({{0, 1}, {0.75f, 1}, {1, 0}});
                // The same colour at both ends keeps the paper from changing hue, so only the
                // opacity curve fades it.
                confetti.colours = {colour(0, paper), colour(1, paper)};
                layers.push_back(confetti);
            }
            layers.push_back(stars);
            return effect({shape(SHAPE_DOT, "glow", drawSoftDot()), shape(SHAPE_STAR, "star", drawSparkleStar()),
                           shape(SHAPE_CONFETTI, "confetti", drawConfetti())},
                          layers, 8);
        }

    const std::vector<sParticleEffect>& particleEffects()
    {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. To add an effect, add its row here; registration walks this list.
        static const std::vector<sParticleEffect> effects = {
            {"effects/level_up.pyro", levelUpBurst},
            {"effects/coffee_steam.pyro", coffeeSteam},
            {"effects/money_sparkle.pyro", moneySparkle},
            {"effects/hearts.pyro", hearts},
            {"effects/dust_puff.pyro", dustPuff},
            {"effects/quest_complete.pyro", questBurst},
        };
        return effects;
    }

    void registerParticleEffectGenerators(cGeneratorRegistry& _registry)
    {
        // The lambda holds its own copy of make, so it does not depend on the loop variable when
        // the registry runs it later. Each run builds the effect anew and returns the written
        // bytes.
        for (const sParticleEffect& each : particleEffects())
            _registry.add({"game", each.path, [make = each.make] { return cPyroWriter::write(make()); }});
    }
}
