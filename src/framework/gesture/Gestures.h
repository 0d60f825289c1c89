#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace frw {

/// A recognized gesture, in window points. A handler that wants it beyond the call keeps a `Ref`.
class TGesture : public mippo::RefCounted {
public:
    /// Counts from 0 for each kind. Every event of one pan, pinch or rotation is the same object with the same id.
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    const mippo::Vec2& getLocation() const { return location_; }
    void setLocation(const mippo::Vec2& location) { location_ = location; }

private:
    int id_ = 0;
    mippo::Vec2 location_;
};

class TGestureTap : public TGesture {
public:
    /// 1 or 2.
    int getNumClicks() const { return clicks_; }
    void setNumClicks(int clicks) { clicks_ = clicks; }

private:
    int clicks_ = 1;
};

class TGesturePan : public TGesture {
public:
    /// The latest move alone.
    const mippo::Vec2& getTranslation() const { return translation_; }
    void setTranslation(const mippo::Vec2& translation) { translation_ = translation; }

private:
    mippo::Vec2 translation_;
};

class TGesturePinch : public TGesture {
public:
    /// The distance between the fingers over their distance at the start.
    float getScale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }

private:
    float scale_ = 1;
};

class TGestureRotation : public TGesture {
public:
    /// Degrees clockwise since the start.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

private:
    float rotation_ = 0;
};

/// Located where the finger went down. It may have no length at all.
class TGestureSwipe : public TGesture {
public:
    const mippo::Vec2& getEndLocation() const { return end_; }
    void setEndLocation(const mippo::Vec2& end) { end_ = end; }
    float getDuration() const { return seconds_; }
    void setDuration(float seconds) { seconds_ = seconds; }

private:
    mippo::Vec2 end_;
    float seconds_ = 0;
};

class TGestureLongPress : public TGesture {
public:
    float getThreshold() const { return seconds_; }
    void setThreshold(float seconds) { seconds_ = seconds; }

private:
    float seconds_ = 0;
};

/// Override the kinds you want; the answer says whether the gesture was used.
class TGestureHandler {
public:
    virtual bool onGestureTap(TGestureTap*) { return false; }
    virtual bool onGestureLongPress(TGestureLongPress*) { return false; }
    virtual bool onGesturePan(TGesturePan*) { return false; }
    virtual bool onGesturePinch(TGesturePinch*) { return false; }
    virtual bool onGestureRotation(TGestureRotation*) { return false; }
    virtual bool onGestureSwipe(TGestureSwipe*) { return false; }

protected:
    ~TGestureHandler() = default;
};

}  // namespace frw
