#pragma once
// The tuning page for the chase camera: five sliders bound in the scene to the operations below, writing
// straight into the scene's camera settings. s2 is the camera's distance behind the ball, hence z = -value.

#include "core/CameraSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Slider.h"

class CameraPageSettings : public Component {
 public:
  Ref<Slider> s1, s2, s3, s4, s5;
  CameraSettings* settings = nullptr;

  void OffsetY(float value);
  void OffsetZ(float value);
  void LookPointY(float value);
  void SmoothFollow(float value);
  void SmoothRotate(float value);

  void Start() override;
};
