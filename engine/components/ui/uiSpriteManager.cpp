/*
 * Draws the UI through the rendering library's fixed-function pipeline when its render queue group
 * starts. Records arrive as pointers, prepareFrame turns them into one vertex buffer and a batch
 * list, and drawBatches plays that list, so a frame without new records can repeat it. mPending
 * says that records wait to be read, mRecollect that the source must hand them over again. A
 * record has to stay in place until prepareFrame has read it, unless the source reports the move.
 * initialise must run before the first frame is drawn.
 */
#include "uiSpriteManager.h"

#include "core/tezEngine.h"
#include "utils/tezLog.h"

#include <OgreCamera.h>
#include <OgreGpuProgramParams.h>
#include <OgreHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRenderQueue.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreVertexIndexData.h>
#include <algorithm>

namespace tez
{
    namespace
    {
        // Where the fixed-function pipeline reads its matrices.
        const size_t WORLD_MATRIX = 0;
        // Each matrix fills four constants of four floats, so the indexes lie four apart.
        const size_t VIEW_MATRIX = 4;
        const size_t PROJECTION_MATRIX = 8;

        const UInt STENCIL_FLAGS = RF_STENCIL_WRITE | RF_STENCIL_TEST;

        // A blend state that writes red, green and blue but leaves alpha alone.
        Ogre::ColourBlendState blending(Ogre::SceneBlendFactor _source, Ogre::SceneBlendFactor _dest)
        {
            Ogre::ColourBlendState state;
            state.writeA = false;
            state.sourceFactor = state.sourceFactorAlpha = _source;
            state.destFactor = state.destFactorAlpha = _dest;
            return state;
        }

        // The first match wins, so the order decides between combined flags: RF_OPAQUE with
        // RF_ADDITIVE (0x802) blends as opaque. RF_DEFAULT alone matches nothing and gets ordinary
        // alpha blending.
        Ogre::ColourBlendState blendingFor(UInt _flags)
        {
            if (_flags & RF_OPAQUE)
                return blending(Ogre::SBF_ONE, Ogre::SBF_ZERO);
            if (_flags & (RF_DEST_COLOUR | RF_DEST_COLOUR_ALT))
                return blending(Ogre::SBF_DEST_COLOUR, Ogre::SBF_SOURCE_ALPHA);
            if (_flags & RF_ADDITIVE)
                return blending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE);
            if (_flags & RF_MULTIPLY)
                return blending(Ogre::SBF_ZERO, Ogre::SBF_SOURCE_COLOUR);
            return blending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
        }

        // The reference value 1 is what a writing sprite stores and what a testing sprite compares
        // with. With both flags set the second block overrides the first: the sprite is tested and
        // leaves the stencil as it is.
        Ogre::StencilState stencilFor(UInt _flags)
        {
            Ogre::StencilState state;
            state.enabled = (_flags & STENCIL_FLAGS) != 0;
            state.referenceValue = 1;
            if (_flags & RF_STENCIL_WRITE)
            {
                state.compareOp = Ogre::CMPF_ALWAYS_PASS;
                state.depthStencilPassOp = Ogre::SOP_REPLACE;
                state.twoSidedOperation = true;
            }
            if (_flags & RF_STENCIL_TEST)
            {
                state.compareOp = Ogre::CMPF_EQUAL;
                state.depthStencilPassOp = Ogre::SOP_KEEP;
                state.twoSidedOperation = false;
            }
            return state;
        }

        // Drops the items whose _named is _object: records, and the special
        // batches a repeated frame would draw again (they hold no vertices,
        // so the other batches keep their place in the buffer).
        template <typename T, typename O, typename F>
        void dropNaming(std::vector<T>& _items, const O* _object, F _named)
        {
            _items.erase(std::remove_if(_items.begin(), _items.end(),
                                        [&](const T& _item) { return _named(_item) == _object; }),
                         _items.end());
        }

        Ogre::GpuProgramParametersPtr createMatrixParams()
        {
            auto params = std::make_shared<Ogre::GpuProgramParameters>();
            // These parameters do not come from a GPU program, so they need index maps of their
            // own before constants can be assigned to them.
            params->_setLogicalIndexes(std::make_shared<Ogre::GpuLogicalBufferStruct>(),
                                       std::make_shared<Ogre::GpuLogicalBufferStruct>(),
                                       std::make_shared<Ogre::GpuLogicalBufferStruct>());
            params->setAutoConstant(WORLD_MATRIX, Ogre::GpuProgramParameters::ACT_WORLD_MATRIX);
            params->setAutoConstant(VIEW_MATRIX, Ogre::GpuProgramParameters::ACT_VIEW_MATRIX);
            params->setAutoConstant(PROJECTION_MATRIX, Ogre::GpuProgramParameters::ACT_PROJECTION_MATRIX);
            return params;
        }
    }

    cSpriteManager::cSpriteManager()
    {
        mProjection = Ogre::Matrix4::IDENTITY;
    }

    cSpriteManager::~cSpriteManager()
    {
        // Harmless after shutdown, because destroyVertexBuffer leaves null pointers behind and can
        // run again.
        destroyVertexBuffer();
    }

    void cSpriteManager::initialise(Ogre::SceneManager* _sceneManager, Ogre::Viewport* _viewport,
                                    Ogre::uint8 _renderQueue)
    {
        log::info("-*- Initialize sprite manager -*-");
        mRenderQueue = _renderQueue;
        mRenderSystem = Ogre::Root::getSingleton().getRenderSystem();
        const Ogre::RenderSystemCapabilities* caps = mRenderSystem->getCapabilities();
        // Checked before any listener is added, so the exception leaves nothing registered.
        if (!caps->hasCapability(Ogre::RSC_FIXED_FUNCTION))
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                        "The render system has no fixed-function pipeline; the sprite manager needs one",
                        "void cSpriteManager::initialise()");
        if (!caps->hasCapability(Ogre::RSC_HWSTENCIL))
            log::warning("no stencil buffer: stencil-masked sprites draw unmasked");

        mSceneManager = _sceneManager;
        mSceneManager->addRenderQueueListener(this);
        // Listeners hear only of groups that exist.
        mSceneManager->getRenderQueue()->getQueueGroup(mRenderQueue);
        mViewport = _viewport;
        mViewport->addListener(this);
        // The size must be read first: the projection and the UI mapping are both computed from
        // it.
        readViewportSize();
        updateProjection();
        updateScaleFromEngine();

        mMatrixParams = createMatrixParams();
        mSampler = Ogre::TextureManager::getSingleton().createSampler();
        // Texture times vertex colour. setupRenderState makes a copy of this for the alpha
        // channel.
        mBlendMode.blendType = Ogre::LBT_COLOUR;
        mBlendMode.operation = Ogre::LBX_MODULATE;
        mBlendMode.source1 = Ogre::LBS_TEXTURE;
        mBlendMode.source2 = Ogre::LBS_DIFFUSE;
    }

    void cSpriteManager::shutdown()
    {
        if (mViewport)
            mViewport->removeListener(this);
        destroyVertexBuffer();
        if (mSceneManager)
            mSceneManager->removeRenderQueueListener(this);
        // With the pointers cleared, a second shutdown skips the listener calls.
        mViewport = nullptr;
        mSceneManager = nullptr;
        mSampler.reset();
        mMatrixParams.reset();
        log::info("-*- Shutdown sprite manager -*-");
    }

    // An emptied list counts as pending too: the next frame then draws no sprites instead of
    // repeating the old batches.
    void cSpriteManager::clearSprites()
    {
        mSprites.clear();
        mPending = true;
    }

    // Only the pointer is stored, so the owner keeps the record and must not move or free it
    // before the next prepareFrame.
    void cSpriteManager::addSprite(const sSpriteElement* _sprite)
    {
        mSprites.push_back(_sprite);
        mPending = true;
    }

    // With a source, a frame without pending records repeats the last one. With null, prepareFrame
    // refills from the list in every frame, so sprites not added again disappear.
    void cSpriteManager::setSpriteSource(iSpriteSource* _source)
    {
        mSource = _source;
    }

    size_t cSpriteManager::getVertexCapacity() const
    {
        return mVertexBuffer ? mVertexBuffer->getNumVertices() : 0;
    }

    // The pointers may lead to freed memory, so they are dropped unread. mPending is reset because
    // the emptied list does not stand for an empty UI; prepareFrame asks the source for the
    // records instead.
    void cSpriteManager::dropMovedSprites()
    {
        mSprites.clear();
        mPending = false;
        mRecollect = true;
    }

    // Finding the object in the waiting records means reading through their pointers, which is
    // possible only while the records have not moved; otherwise the whole list goes.
    void cSpriteManager::forgetRenderable(const iRenderable* _renderable)
    {
        if (mSource && mSource->haveSpritesMoved())
            dropMovedSprites();
        else
            dropNaming(mSprites, _renderable, [](const sSpriteElement* _sprite) { return _sprite->renderable; });
        // Batches hold the object's pointer themselves, so they can be searched in either case.
        // One left here would call the destroyed object when the frame is repeated.
        dropNaming(mBatches, _renderable, [](const sSpriteBatch& _batch) { return _batch.renderable; });
    }

    // Same procedure as forgetRenderable, for objects that draw themselves.
    void cSpriteManager::forgetSelfRenderable(const iSelfRenderable* _selfRenderable)
    {
        if (mSource && mSource->haveSpritesMoved())
            dropMovedSprites();
        else
            dropNaming(mSprites, _selfRenderable,
                       [](const sSpriteElement* _sprite) { return _sprite->selfRenderable; });
        dropNaming(mBatches, _selfRenderable, [](const sSpriteBatch& _batch) { return _batch.selfRenderable; });
    }

    void cSpriteManager::updateScale(Bool _fullScreen, const cVector2& _viewportSize, const cVector2& _resolution)
    {
        mMapping.update(_fullScreen, _viewportSize, _resolution);
    }

    Bool cSpriteManager::toggleDebugColours()
    {
        // The buffer holds the other colouring: the records are needed again.
        mRecollect = true;
        return mBuilder.toggleDebugColours();
    }

    // The scene manager reports each queue group, and only ours draws the UI. prepareFrame comes
    // first because it may replace the buffer and the batches that drawBatches uses.
    void cSpriteManager::renderQueueStarted(Ogre::uint8 _queueGroupId, const Ogre::String&, bool&)
    {
        if (_queueGroupId != mRenderQueue)
            return;
        prepareFrame();
        setupRenderState();
        drawBatches();
    }

    // Same order as in initialise, so that no result is computed from the old size.
    void cSpriteManager::viewportDimensionsChanged(Ogre::Viewport*)
    {
        readViewportSize();
        updateProjection();
        updateScaleFromEngine();
    }

    void cSpriteManager::readViewportSize()
    {
        mViewportWidth = mViewport->getActualWidth();
        mViewportHeight = mViewport->getActualHeight();
    }

    void cSpriteManager::updateProjection()
    {
        // Pixels to clip space: (0, 0) at the top-left, y down.
        const Float w = Float(mViewportWidth), h = Float(mViewportHeight);
        Ogre::Matrix4 ortho = Ogre::Matrix4::ZERO;
        // With a 1024 by 768 viewport, x = 1024 gives 2 - 1 = 1, the right edge, and y = 768 gives
        // -2 + 1 = -1, the bottom edge.
        ortho[0][0] = 2 / w;
        ortho[1][1] = -2 / h;
        ortho[2][2] = 1.0f / 16000;
        ortho[3][3] = 1;
        ortho[0][3] = -1;
        ortho[1][3] = 1;
        // Puts UI depth near the middle of the range: the sprites' z of -1 becomes 0.5 - 1/16000,
        // about 0.49994, before the render system's own conversion.
        ortho[2][3] = 0.5f;
        mRenderSystem->_convertProjectionMatrix(ortho, mProjection);
    }

    void cSpriteManager::updateScaleFromEngine()
    {
        const cEngine* engine = cEngine::getInstance();
        // Without an engine the windowed mapping applies.
        const Bool fullScreen = engine && engine->isFullScreen();
        updateScale(fullScreen, cVector2(Float(mViewportWidth), Float(mViewportHeight)),
                    cScreenMapping::LAYOUT_RESOLUTION);
    }

    // Replaces the vertex buffer, the index buffer and the render operation together, since the
    // index list must cover every quad the vertex buffer can hold: 120 vertices make 30 quads and
    // 180 indices.
    void cSpriteManager::createVertexBuffer(size_t _vertexCount)
    {
        destroyVertexBuffer();
        // Owned by this object through a raw pointer; destroyVertexBuffer deletes it.
        mVertexData = new Ogre::VertexData();
        mVertexData->vertexStart = 0;
        mVertexData->vertexCount = 0;
        Ogre::VertexDeclaration* declaration = mVertexData->vertexDeclaration;
        declaration->addElement(0, offsetof(sSpriteVertex, x), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        declaration->addElement(0, offsetof(sSpriteVertex, colour), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
        declaration->addElement(0, offsetof(sSpriteVertex, u), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
        mVertexBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            sizeof(sSpriteVertex), _vertexCount, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
        mVertexData->vertexBufferBinding->setBinding(0, mVertexBuffer);

        const size_t indexCount = cSpriteBatchBuilder::neededIndices(_vertexCount);
        mIndexData = std::make_unique<Ogre::IndexData>();
        // Static, because the indices depend only on the buffer's size and are written once, while
        // the vertices are rewritten with each fill.
        mIndexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_32BIT, indexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        auto* indices = static_cast<uint32_t*>(mIndexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        cSpriteBatchBuilder::writeIndices(_vertexCount, indices);
        mIndexData->indexBuffer->unlock();

        // The operation only borrows these pointers, so they must be set again whenever the
        // buffers are replaced.
        mPlainOperation.vertexData = mVertexData;
        mPlainOperation.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
        mPlainOperation.useIndexes = true;
        mPlainOperation.indexData = mIndexData.get();
    }

    void cSpriteManager::destroyVertexBuffer()
    {
        delete mVertexData;
        mVertexData = nullptr;
        mPlainOperation.vertexData = nullptr;
        mPlainOperation.indexData = nullptr;
        mIndexData.reset();
        mVertexBuffer.reset();
    }

    // Settles which records count before reading any: moved ones are dropped, then the source is
    // asked if needed, and only then is the buffer filled. Changing the order could read records
    // that no longer exist.
    void cSpriteManager::prepareFrame()
    {
        // Without pending records there is no pointer to read, so a move does not matter here and
        // the kept buffer stays usable.
        if (mSource && mPending && mSource->haveSpritesMoved())
            dropMovedSprites();
        // The source answers through clearSprites and addSprite, which set mPending and so lead to
        // the fill below.
        if (mSource && mRecollect)
            mSource->collectSprites();
        mRecollect = false;
        // A frame without new records draws the kept buffer again. On Mesa's
        // software driver that costs less than the bare program's rewrite of
        // the same quads every frame (bench/run-all.sh, the ui_frame rows).
        if (mPending || !mSource)
        {
            // The records are not kept: the buffer holds what they said.
            fillVertexBuffer(mSprites);
            mSprites.clear();
        }
        mPending = false;
    }

    void cSpriteManager::fillVertexBuffer(const tSpriteRecordVector& _sprites)
    {
        // Cleared before the early return, so an empty list leaves nothing to draw.
        mBatches.clear();
        const size_t needed = cSpriteBatchBuilder::neededVertices(_sprites.size());
        // The buffer grows but never shrinks: with the smallest one, 30 records fit and the 31st
        // (124 vertices) brings a new buffer. Special records count as well, although they write
        // no vertices.
        if (!mVertexBuffer || mVertexBuffer->getNumVertices() < needed)
            createVertexBuffer(needed);
        if (_sprites.empty())
            return;
        // Counts fills that wrote records; empty and repeated frames leave it unchanged.
        ++mFillCount;

        sVertexPlacement placement;
        placement.texelOffsetX = mRenderSystem->getHorizontalTexelOffset();
        placement.texelOffsetY = mRenderSystem->getVerticalTexelOffset();
        placement.scale = cEngine::getScreenScale();
        // Discarding loses the old contents, which is fine because build writes every vertex that
        // the new batches refer to.
        auto* vertices = static_cast<sSpriteVertex*>(mVertexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        mBuilder.build(_sprites, placement, vertices, mBatches);
        mVertexBuffer->unlock();
    }

    // _variability selects what is sent on: the world matrix varies per object, the view and
    // projection matrices are global and need sending only once per frame.
    void cSpriteManager::applyMatrices(const Ogre::Matrix4& _world, Ogre::uint16 _variability)
    {
        mMatrixParams->setConstant(WORLD_MATRIX, _world);
        mRenderSystem->applyFixedFunctionParams(mMatrixParams, _variability);
    }

    // The scene drawn before leaves its own state behind, so everything the sprites depend on is
    // set here. The batches then change only what differs between them.
    void cSpriteManager::setupRenderState()
    {
        Ogre::RenderSystem& rs = *mRenderSystem;
        // The result is not needed; the call is made to switch off vertex colour tracking and fog.
        rs.getFixedFunctionParams(Ogre::TVC_NONE, Ogre::FOG_NONE);
        mMatrixParams->setConstant(VIEW_MATRIX, Ogre::Matrix4::IDENTITY);
        mMatrixParams->setConstant(PROJECTION_MATRIX, mProjection);
        applyMatrices(mMapping.getWorld(), Ogre::GPV_GLOBAL | Ogre::GPV_PER_OBJECT);

        rs._setTextureMatrix(0, Ogre::Matrix4::IDENTITY);
        rs._setTextureCoordSet(0, 0);
        rs._setTextureCoordCalculation(0, Ogre::TEXCALC_NONE);
        Ogre::LayerBlendModeEx colour = mBlendMode;
        rs._setTextureBlendMode(0, colour);
        Ogre::LayerBlendModeEx alpha = mBlendMode;
        alpha.blendType = Ogre::LBT_ALPHA;
        rs._setTextureBlendMode(0, alpha);
        // Sprites use texture unit 0 alone; units left on by the scene would blend into them.
        rs._disableTextureUnitsFrom(1);
        rs.setColourBlendState(blending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA));
        rs._setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0, false);
        rs.setLightingEnabled(false);
        rs._setCullingMode(Ogre::CULL_NONE);
        rs._setDepthBufferParams(false, false, Ogre::CMPF_LESS_EQUAL);
        rs._setDepthBias(0);
        rs.setShadingType(Ogre::SO_GOURAUD);
        // A program still bound would take the place of the fixed-function stage.
        if (rs.isGpuProgramBound(Ogre::GPT_FRAGMENT_PROGRAM))
            rs.unbindGpuProgram(Ogre::GPT_FRAGMENT_PROGRAM);
        if (rs.isGpuProgramBound(Ogre::GPT_VERTEX_PROGRAM))
            rs.unbindGpuProgram(Ogre::GPT_VERTEX_PROGRAM);
    }

    void cSpriteManager::drawBatches()
    {
        // Drawing moves the start forward, so without this reset a repeated frame would begin
        // behind its own vertices.
        if (mVertexData)
            mVertexData->vertexStart = 0;
        // Both buffers are cleared on first need, at most once per frame; drawBatch sets the
        // flags.
        mDepthCleared = false;
        mStencilCleared = false;
        // The render system counts each draw as as many batches as the pass
        // iterations of the scene object drawn last: none before any object
        // was drawn. The UI's draws are one batch each.
        mRenderSystem->setCurrentPassIterationCount(1);
        for (const sSpriteBatch& batch : mBatches)
            drawBatch(batch);
        // Keeps the last batch's mask from cutting into whatever is drawn next.
        mRenderSystem->setStencilCheckEnabled(false);
    }

    // Runs before applyBlendStep, which replaces the blending set here for plain sprites and
    // meshes, and the alpha test too when a stencil flag is set. A self-drawing object gets no
    // blend step and starts with these values.
    void cSpriteManager::applyStencilStep(UInt _flags)
    {
        mRenderSystem->setStencilState(stencilFor(_flags));
        if (_flags & RF_STENCIL_WRITE)
        {
            mRenderSystem->_setAlphaRejectSettings(Ogre::CMPF_GREATER, 136, false);
            mRenderSystem->setColourBlendState(blending(Ogre::SBF_ZERO, Ogre::SBF_ONE));
        }
        else
            mRenderSystem->_setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0, false);
    }

    void cSpriteManager::applyBlendStep(UInt _flags)
    {
        mRenderSystem->setColourBlendState(blendingFor(_flags));
        if (_flags & RF_OPAQUE)
            mRenderSystem->_setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0, false);
        // Comes after the opaque case on purpose: an opaque sprite with a stencil flag still needs
        // the alpha test, so that its transparent texels stay out of the mask.
        if (_flags & STENCIL_FLAGS)
        {
            const Bool high = (_flags & (RF_ALPHA_REF_HIGH | RF_ALPHA_REF_HIGH_ALT)) != 0;
            mRenderSystem->_setAlphaRejectSettings(Ogre::CMPF_GREATER, high ? 160 : 0, false);
        }
    }

    // One sampler serves all batches and keeps its last settings, so filtering and addressing are
    // both set each time.
    void cSpriteManager::applySampler(UInt _flags)
    {
        if (_flags & RF_ANISOTROPIC)
            mSampler->setFiltering(Ogre::FO_ANISOTROPIC, Ogre::FO_ANISOTROPIC, Ogre::FO_NONE);
        else
            mSampler->setFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
        mSampler->setAddressingMode((_flags & RF_MIRROR) ? Ogre::TAM_MIRROR : Ogre::TAM_CLAMP);
        mRenderSystem->_setSampler(0, *mSampler);
    }

    // Handle 0, an unknown handle and a texture that is not loaded all give null, and drawBatch
    // then draws without a texture.
    Ogre::TexturePtr cSpriteManager::findTexture(uint64_t _handle) const
    {
        if (_handle == 0)
            return Ogre::TexturePtr();
        auto texture = Ogre::static_pointer_cast<Ogre::Texture>(
            Ogre::TextureManager::getSingleton().getByHandle(Ogre::ResourceHandle(_handle)));
        return texture && texture->isLoaded() ? texture : Ogre::TexturePtr();
    }

    // In wireframe or point mode drawBatch leaves the texture off. Without a viewport or camera
    // the mode counts as solid.
    Bool cSpriteManager::isSolidPolygonMode() const
    {
        const Ogre::Camera* camera = mViewport ? mViewport->getCamera() : nullptr;
        return !camera || camera->getPolygonMode() == Ogre::PM_SOLID;
    }

    void cSpriteManager::drawBatch(const sSpriteBatch& _batch)
    {
        // Masks start from a clear stencil in every frame that masks; the
        // other frames leave it alone (a clear of the stencil alone costs a
        // pass over the whole depth-stencil buffer).
        if ((_batch.flags & STENCIL_FLAGS) && !mStencilCleared)
        {
            mRenderSystem->clearFrameBuffer(Ogre::FBT_STENCIL, Ogre::ColourValue::Black, 1.0f, 0);
            // A second clear in the same frame would wipe the masks that later sprites test
            // against.
            mStencilCleared = true;
        }
        applyStencilStep(_batch.flags);
        if (_batch.selfRenderable)
        {
            // Drawn in the space and depth state of the plain sprites, even after a mesh.
            applyPlainState();
            _batch.selfRenderable->render();
            // Leaves before the texture and blend steps, which the object has to do for itself,
            // and without moving vertexStart, as it has no vertices in the buffer.
            return;
        }
        if (_batch.renderable)
        {
            // A mesh must not hide behind the 3D scene drawn before the UI.
            if (!mDepthCleared)
                mRenderSystem->clearFrameBuffer(Ogre::FBT_DEPTH, Ogre::ColourValue::Black, 1.0f, 0);
            // Cleared for the first mesh only, so later meshes in the frame are still depth-tested
            // against earlier ones.
            mDepthCleared = true;
            mRenderSystem->_setDepthBufferParams(true, true, Ogre::CMPF_LESS_EQUAL);
            // The mesh's own matrix applies first and takes it into UI space; the mapping then
            // takes it to screen pixels.
            applyMatrices(mMapping.getWorld() * _batch.renderable->getWorldTransform(), Ogre::GPV_PER_OBJECT);
        }
        else
        {
            applyPlainState();
            // All plain batches share one render operation, so its counts are set before each
            // draw: three sprites make 12 vertices and 18 indices.
            mVertexData->vertexCount = _batch.vertexCount;
            mIndexData->indexCount = _batch.indexCount();
        }

        const Ogre::TexturePtr texture = findTexture(_batch.texture);
        const Bool textured = texture && isSolidPolygonMode();
        applyBlendStep(_batch.flags);
        mRenderSystem->_setTexture(0, textured, textured ? texture : Ogre::TexturePtr());
        if (textured)
            applySampler(_batch.flags);
        mRenderSystem->_setTextureBlendMode(0, mBlendMode);

        if (_batch.renderable)
            drawRenderable(*_batch.renderable);
        else
        {
            mRenderSystem->_render(mPlainOperation);
            // The next plain batch starts where this one ends: batches of 8 and 4 vertices draw
            // from 0 and 8. Special batches between them take no vertices, so dropping one does
            // not shift the others.
            mVertexData->vertexStart += _batch.vertexCount;
        }
    }

    // Undoes the depth state and world matrix that a mesh sets, and any culling that a mesh or
    // self-drawing object may have changed.
    void cSpriteManager::applyPlainState()
    {
        mRenderSystem->_setCullingMode(Ogre::CULL_NONE);
        mRenderSystem->_setDepthBufferParams(false, false, Ogre::CMPF_LESS_EQUAL);
        applyMatrices(mMapping.getWorld(), Ogre::GPV_PER_OBJECT);
    }

    void cSpriteManager::drawRenderable(iRenderable& _renderable)
    {
        Ogre::RenderOperation operation;
        const size_t count = _renderable.getNumRenderOperations();
        for (size_t i = 0; i < count; ++i)
        {
            // Starts from a fresh operation, so fields that the mesh does not fill cannot carry
            // over from the one before.
            operation = Ogre::RenderOperation();
            _renderable.getRenderOperation(i, operation);
            mRenderSystem->_render(operation);
        }
    }
}
