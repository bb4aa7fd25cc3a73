#pragma once
// An image's fill and alpha moved through value tweens; the tweens die with the image.
#include "platform/TweenEngine.h"
#include "platform/ui/Image.h"

class ImageTweens {
public:
    static ts::TweenHandle FillTo(ts::Image& image, float to, float seconds);
    static ts::TweenHandle FadeTo(ts::Image& image, float to, float seconds);
};
