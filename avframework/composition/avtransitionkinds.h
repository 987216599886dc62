#pragma once

#include "avframework/composition/avtransition.h"

// The thirteen transition kinds, one per animatable property family. Each starts with begin = end = the property's
// neutral value, so that setting only one end animates from (or to) the unanimated look. Owned and driven like
// AVTransition.

// Sound segments: current volume, never below 0; linear.
class AVVolumeTransition : public AVTransition
{
public:
    AVVolumeTransition();
    int propertyIndex() const override { return AVPropertyIndex_Volume; }

protected:
    bool appliesTo(const AVSegment *segment) const override;
    void write(AVSegment *segment, float x, float y) override;
    bool blendsLinearly() const override { return true; }
};

// The kinds below write into visual segments only.
class AVVisualTransition : public AVTransition
{
protected:
    using AVTransition::AVTransition;
    bool appliesTo(const AVSegment *segment) const override;
};

// Current transparency, clamped to 0..1; linear.
class AVTransparencyTransition : public AVVisualTransition
{
public:
    AVTransparencyTransition();
    int propertyIndex() const override { return AVPropertyIndex_Transparency; }

protected:
    void write(AVSegment *segment, float x, float y) override;
    bool blendsLinearly() const override { return true; }
};

class AVPositionTransition : public AVVisualTransition
{
public:
    AVPositionTransition();
    int propertyIndex() const override { return AVPropertyIndex_Position; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

// On a text layer the scale is converted so that the text bitmap, rendered at its scaled size, keeps one screen
// pixel per bitmap pixel.
class AVScaleTransition : public AVVisualTransition
{
public:
    AVScaleTransition();
    int propertyIndex() const override { return AVPropertyIndex_Scale; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

class AVRotateTransition : public AVVisualTransition
{
public:
    AVRotateTransition();
    int propertyIndex() const override { return AVPropertyIndex_Rotation; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

class AVRotateXTransition : public AVVisualTransition
{
public:
    AVRotateXTransition();
    int propertyIndex() const override { return AVPropertyIndex_RotationX; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

class AVRotateYTransition : public AVVisualTransition
{
public:
    AVRotateYTransition();
    int propertyIndex() const override { return AVPropertyIndex_RotationY; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

// On a text layer a new anchor also moves the current translation, so that the text stays where it was placed.
class AVAnchorTransition : public AVVisualTransition
{
public:
    AVAnchorTransition();
    int propertyIndex() const override { return AVPropertyIndex_Anchor; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

class AVCropTopLeftTransition : public AVVisualTransition
{
public:
    AVCropTopLeftTransition();
    int propertyIndex() const override { return AVPropertyIndex_CropTopLeft; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

class AVCropBottomRightTransition : public AVVisualTransition
{
public:
    AVCropBottomRightTransition();
    int propertyIndex() const override { return AVPropertyIndex_CropBottomRight; }

protected:
    void write(AVSegment *segment, float x, float y) override;
};

// One colour-effect integer (effect index 0..19), truncated toward zero.
class AVEffectColorTransition : public AVVisualTransition
{
public:
    explicit AVEffectColorTransition(int effectIndex);
    int propertyIndex() const override { return AVPropertyIndex_EffectColor + m_effectIndex; }

protected:
    void write(AVSegment *segment, float x, float y) override;

private:
    int m_effectIndex;
};

// The offset of one perspective corner (0..3).
class AVPointOffsetTransition : public AVVisualTransition
{
public:
    explicit AVPointOffsetTransition(int point);
    int propertyIndex() const override { return AVPropertyIndex_PointOffset + m_point; }

protected:
    void write(AVSegment *segment, float x, float y) override;

private:
    int m_point;
};

// One feathering value; constructed with its property index 25 (X0), 26 (Y0), 27 (X1) or 28 (Y1).
class AVFeatheringTransition : public AVVisualTransition
{
public:
    explicit AVFeatheringTransition(int propertyIndex);
    int propertyIndex() const override { return m_propertyIndex; }

protected:
    void write(AVSegment *segment, float x, float y) override;

private:
    int m_propertyIndex;
};
