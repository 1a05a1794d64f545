#pragma once

// What the back action needs of the in-app camera: an open camera is closed first.
class CameraView
{
public:
    virtual ~CameraView() = default;
    virtual bool camAvailable() const = 0;
    virtual void CloseCamera() = 0;
};
