/*
 * Starts value tweens that read an image's present fill or alpha through one lambda and write each
 * new value through another. Both lambdas hold a ts::Ref instead of the caller's reference, so
 * they can tell when the image is gone.
 */
#include "screens/ImageTweens.h"

#include "platform/GameObject.h"

ts::TweenHandle ImageTweens::FillTo(ts::Image& image, float to, float seconds) {
    ts::Ref<ts::Image> img(&image);
    return ts::Tweens().start(ts::TweenDef::value([img] { return img ? img->fillAmount : 0.0f; },
                                                  [img](float v) {
                                                      if (img) img->fillAmount = v;
                                                  },
                                                  to, seconds, img));
}

// Starts from the current alpha, so a fade begun halfway through another continues without a jump.
ts::TweenHandle ImageTweens::FadeTo(ts::Image& image, float to, float seconds) {
    ts::Ref<ts::Image> img(&image);
    return ts::Tweens().start(ts::TweenDef::value([img] { return img ? img->alpha() : 0.0f; },
                                                  [img](float v) {
                                                      if (img) img->setAlpha(v);
                                                  },
                                                  to, seconds, img));
}
