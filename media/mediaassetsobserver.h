#pragma once

#include "media/mediaassets.h"

class MediaImagesModel;
class MediaVideosModel;

// The album lister's delegate for one model: passes both reports on to the model's slots; without a model it does
// nothing. GUI thread.
template <class Model>
class MediaAssetsObserver : public MediaAssetsDelegate
{
public:
    void initWithModel(Model *model) { m_model = model; }

    void mediaAssetsDidLoadComplete(MediaAssets *, int error) override
    {
        if (m_model)
            m_model->handleMediaAssetsDidLoadComplete(error);
    }
    void mediaAssetsDidPhotoLibraryChange(MediaAssets *) override
    {
        if (m_model)
            m_model->handleMediaAssetsDidPhotoLibraryChange();
    }

private:
    Model *m_model = nullptr;
};

using ImageAssetsObserver = MediaAssetsObserver<MediaImagesModel>;
using VideoAssetsObserver = MediaAssetsObserver<MediaVideosModel>;
