#pragma once

// Decides whether a software renderer can afford multisampling, from what the last frames have cost it.
class EdgeSmoothing {
public:
    bool IsOn() const { return isOn; }
    void NoteFrame(double milliseconds);

private:
    bool isOn = true;
    int framesAgainst = 0;  // how far the frames that call for a change outnumber those that do not
};
