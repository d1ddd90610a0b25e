#pragma once

#include "engine/render/passes/FrameLights.h"

namespace hg {

/// What all draws of one view share. It mirrors the block in "shaders/include/view.glsl", which explains each member.
struct ViewBlock {
    ViewBlock(const View& view, const FrameLights& lights);

    Matrix4 WorldToClip;
    Matrix4 WorldToShadow;
    Vector4 EyeAndTime;
    Vector4 CameraRight;
    Vector4 CameraUp;
    Vector4 CameraForward;
    Vector4 AmbientLight;
    Vector4 ProbeLight;
    Vector4 MoonDirection;
    Vector4 MoonLight;
    Vector4 FogColor;
    Vector4 FogShape;
    Vector4 Weather;
    std::array<Vector4, QualityLevel::MaxGlows> GlowPlaces;
    std::array<Vector4, QualityLevel::MaxGlows> GlowColors;
};

}  // namespace hg
