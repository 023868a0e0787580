#pragma once

// Decides whether a software renderer can afford multisampling, from what the last frames have cost it.
class EdgeSmoothing {
public:
    bool IsOn() const { return isOn; }
    // Whether this frame is to be timed to the end of its drawing: every frame while smoothing is on, since copying a
    // smooth world waits for it anyway, and now and then while it is off, since the wait costs the frame its overlap.
    bool IsTimedFrame();
    void NoteFrame(double milliseconds);

private:
    bool isOn = true;
    int framesAgainst = 0;  // how far the timings that call for a change outnumber those that do not
    int untimedFrames = 0;
};
