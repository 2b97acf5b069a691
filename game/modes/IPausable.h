#pragma once

// An object that its play mode pauses while another play mode runs on top of it.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
};
