#pragma once
// Small operations on an object's direct children and quick log probes, shared by screens and the ball skin.

class Transform;

class GlobalHelpers {
 public:
  // Sets every direct child active or inactive; grandchildren keep their own flags.
  static void ChangeActiveChildren(Transform& t, bool active);
  static void ActiveChildren(Transform& t) { ChangeActiveChildren(t, true); }
  static void DeactiveChildren(Transform& t) { ChangeActiveChildren(t, false); }
  // Removes every direct child's object at the end of the frame.
  static void DestroyChildren(Transform& t);
  static void ShowMyName(const Transform& t);
  static void ShowMyPosition(const Transform& t);
};
