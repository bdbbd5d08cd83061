// The sprite batcher: draws the whole 2D interface. A UI frame in which
// something changed hands it the sprite records of every shown control in draw
// order, read where the controls keep them; when the rendering library starts
// the UI's render-queue group the batcher writes all plain sprites into one
// dynamic vertex buffer, four vertices a quad over one fixed index buffer,
// cuts them into batches of equal texture and flags and draws each batch with
// one call straight through the render system's fixed-function pipeline, over
// the 3D scene; each draw counts as one batch in the frame statistics. A draw
// that masks sprites clears the stencil before its first masked sprite; a draw
// without masks leaves the stencil alone. With a sprite source, later draws
// reuse that buffer and those batches until new records come. It also owns the
// mapping between screen pixels and UI coordinates.
#pragma once

#include "uiRenderable.h"
#include "uiScreenMapping.h"
#include "uiSpriteBatchBuilder.h"
#include "uiSpriteElement.h"
#include "uiSpriteSource.h"
#include "utils/tezSingleton.h"
#include <OgreBlendMode.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderOperation.h>
#include <OgreTexture.h>
#include <OgreTextureUnitState.h>
#include <OgreRenderQueueListener.h>
#include <OgreViewport.h>
#include <memory>

namespace Ogre
{
    class IndexData;
    class RenderSystem;
    class SceneManager;
    class VertexData;
}

namespace tez
{
    class cSpriteManager : public cSingleton<cSpriteManager>,
                           public Ogre::RenderQueueListener,
                           public Ogre::Viewport::Listener
    {
    public:
        // The render-queue group the UI draws at, over the 3D scene.
        static constexpr Ogre::uint8 UI_RENDER_QUEUE = 100;

        cSpriteManager();
        ~cSpriteManager() override;

        // Listens to _sceneManager's render queue _renderQueue (creating that
        // group) and to _viewport's size. Throws the rendering library's
        // "rendering API" error when the render system has no fixed-function
        // pipeline. Logs "-*- Initialize sprite manager -*-".
        void initialise(Ogre::SceneManager* _sceneManager, Ogre::Viewport* _viewport,
                        Ogre::uint8 _renderQueue);
        // Stops listening and releases the vertex and index buffers. Logs
        // "-*- Shutdown sprite manager -*-".
        void shutdown();

        // The records of the frame being collected, read in place: each must
        // stay where it is, unchanged, until the next draw, unless the sprite
        // source says it may have moved.
        void clearSprites();
        void addSprite(const sSpriteElement* _sprite);
        const tSpriteRecordVector& getSprites() const { return mSprites; }
        // The UI frame that hands the records over; null for none. With a
        // source, a draw to which no records were handed since the last one
        // draws the last ones again, reusing their vertices and batches, and
        // records that may have moved since they were handed (or that the
        // debug colouring needs again) are collected anew before the draw.
        // Without one, such a draw draws nothing.
        void setSpriteSource(iSpriteSource* _source);
        // The batches of the last draw.
        const tSpriteBatchVector& getBatches() const { return mBatches; }
        // The vertices the batches of the last draw read (empty before the
        // first draw); for tools that copy a drawn frame.
        const Ogre::HardwareVertexBufferSharedPtr& getVertexBuffer() const { return mVertexBuffer; }
        // Pixels of the UI to window pixels.
        const Ogre::Matrix4& getWorld() const { return mMapping.getWorld(); }
        // How often the vertex buffer has been filled.
        size_t getFillCount() const { return mFillCount; }
        // Vertices the buffer holds; 0 before the first draw.
        size_t getVertexCapacity() const;

        // Pending records that name a destroyed object are dropped (all of
        // them, to be collected again, when they may have moved).
        void forgetRenderable(const iRenderable* _renderable);
        void forgetSelfRenderable(const iSelfRenderable* _selfRenderable);

        const cVector2& getResolution() const { return mMapping.getResolution(); }
        const cVector2& getScale() const { return mMapping.getScale(); }
        const cVector2& getOffset() const { return mMapping.getOffset(); }
        const cVector2& getVisibleTopLeft() const { return mMapping.getVisibleTopLeft(); }
        const cVector2& getVisibleBottomRight() const { return mMapping.getVisibleBottomRight(); }
        // ((x - offset.x) / scale.x, (y - offset.y) / scale.y).
        cVector2 screenToUI(const cVector2& _point) const { return mMapping.screenToUI(_point); }
        // Sets the mapping for a screen of this kind and size (see cScreenMapping).
        void updateScale(Bool _fullScreen, const cVector2& _viewportSize, const cVector2& _resolution);

        // Inverts the debug colouring of batches; returns the new state.
        Bool toggleDebugColours();

        // Draws the collected records when _queueGroupId is the UI's group.
        void renderQueueStarted(Ogre::uint8 _queueGroupId, const Ogre::String& _invocation,
                                bool& _skipThisInvocation) override;
        // Re-reads the viewport's size and updates projection and mapping.
        void viewportDimensionsChanged(Ogre::Viewport* _viewport) override;

    private:
        void readViewportSize();
        void updateProjection();
        void updateScaleFromEngine();
        // The vertex buffer and the index buffer that draws all its quads.
        void createVertexBuffer(size_t _vertexCount);
        void destroyVertexBuffer();
        // Cuts _sprites into mBatches and writes their vertices.
        void fillVertexBuffer(const tSpriteRecordVector& _sprites);
        // Fills the buffer from the records handed over (collected again when
        // they may have moved), or keeps the last draw's.
        void prepareFrame();
        // Drops the pending records and has the source hand them over again.
        void dropMovedSprites();
        void setupRenderState();
        void drawBatches();
        void drawBatch(const sSpriteBatch& _batch);
        void applyStencilStep(UInt _flags);
        void applyBlendStep(UInt _flags);
        void applySampler(UInt _flags);
        void applyMatrices(const Ogre::Matrix4& _world, Ogre::uint16 _variability);
        // No culling, no depth, the UI-to-screen world matrix.
        void applyPlainState();
        void drawRenderable(iRenderable& _renderable);
        Ogre::TexturePtr findTexture(uint64_t _handle) const;
        Bool isSolidPolygonMode() const;

        Ogre::uint8 mRenderQueue = UI_RENDER_QUEUE;
        Ogre::HardwareVertexBufferSharedPtr mVertexBuffer;
        Ogre::VertexData* mVertexData = nullptr;
        std::unique_ptr<Ogre::IndexData> mIndexData;
        Ogre::SceneManager* mSceneManager = nullptr;
        tSpriteRecordVector mSprites;
        tSpriteBatchVector mBatches;
        iSpriteSource* mSource = nullptr;
        // Records were handed over since the last draw.
        Bool mPending = false;
        // The source hands the records over again before the next draw.
        Bool mRecollect = false;
        size_t mFillCount = 0;
        Ogre::RenderSystem* mRenderSystem = nullptr;
        Ogre::Viewport* mViewport = nullptr;
        Int mViewportWidth = 0;
        Int mViewportHeight = 0;
        Ogre::Matrix4 mProjection;
        cScreenMapping mMapping;
        Ogre::LayerBlendModeEx mBlendMode;
        cSpriteBatchBuilder mBuilder;
        // The one operation every plain batch draws with, over the vertex and
        // index buffers.
        Ogre::RenderOperation mPlainOperation;
        // World, view and projection handed to the fixed-function pipeline.
        Ogre::GpuProgramParametersPtr mMatrixParams;
        Ogre::SamplerPtr mSampler;
        // The draw cleared the depth buffer (for its first mesh) or the
        // stencil (for its first masked sprite).
        Bool mDepthCleared = false;
        Bool mStencilCleared = false;
    };
}
