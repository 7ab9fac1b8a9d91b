/*
 * Collects the strings that name elements and attributes in skeleton and atlas data, along with
 * the angle factors. TransformReader and TransformFrameReader compare keys with literals of their
 * own, so changing a string here does not change what those two accept.
 */
#pragma once

namespace rig::utils {

// The key vocabulary of skeleton and atlas files.
class ConstValues {
 public:
  // Multiply degrees by this: 180 gives about 3.14159. The value sits in the .cpp file, so other
  // files cannot use it in constant expressions.
  static const float ANGLE_TO_RADIAN;
  // The inverse factor: 1 radian gives about 57.2958 degrees.
  static const float RADIAN_TO_ANGLE;
  static constexpr int PLAY_TIME_DEFAULT = -99999;

  static constexpr const char* RIG = "rig";
  static constexpr const char* ARMATURE = "armature";
  static constexpr const char* SKIN = "skin";
  static constexpr const char* BONE = "bone";
  static constexpr const char* SLOT = "slot";
  static constexpr const char* DISPLAY = "display";
  static constexpr const char* ANIMATION = "animation";
  static constexpr const char* TIMELINE = "timeline";
  // Also the beginning of frameX, frameWidth and frameRate, so keys have to be compared whole, not
  // by prefix.
  static constexpr const char* FRAME = "frame";
  static constexpr const char* TRANSFORM = "transform";
  static constexpr const char* COLOR_TRANSFORM = "colorTransform";
  static constexpr const char* COLOR = "color";
  static constexpr const char* RECTANGLE = "rectangle";
  static constexpr const char* ELLIPSE = "ellipse";
  // This name and SubTexture start with a capital, unlike the element names above; an exact
  // comparison depends on it.
  static constexpr const char* TEXTURE_ATLAS = "TextureAtlas";
  static constexpr const char* SUB_TEXTURE = "SubTexture";

  static constexpr const char* A_ROTATED = "rotated";
  static constexpr const char* A_FRAME_X = "frameX";
  static constexpr const char* A_FRAME_Y = "frameY";
  static constexpr const char* A_FRAME_WIDTH = "frameWidth";
  static constexpr const char* A_FRAME_HEIGHT = "frameHeight";
  static constexpr const char* A_VERSION = "version";
  static constexpr const char* A_IMAGE_PATH = "imagePath";
  static constexpr const char* A_FRAME_RATE = "frameRate";
  static constexpr const char* A_NAME = "name";
  static constexpr const char* A_IS_GLOBAL = "isGlobal";
  static constexpr const char* A_PARENT = "parent";
  static constexpr const char* A_LENGTH = "length";
  static constexpr const char* A_TYPE = "type";
  static constexpr const char* A_FADE_IN_TIME = "fadeInTime";
  // TransformFrameReader converts a frame's value with frameCountToStored; a frame without this
  // key keeps 1000.
  static constexpr const char* A_DURATION = "duration";
  // In a timeline record, scale and offset are each written to both the bone track and the slot
  // track.
  static constexpr const char* A_SCALE = "scale";
  static constexpr const char* A_OFFSET = "offset";
  static constexpr const char* A_LOOP = "loop";
  static constexpr const char* A_PLAY_TIMES = "playTimes";
  static constexpr const char* A_EVENT = "event";
  static constexpr const char* A_EVENT_PARAMETERS = "eventParameters";
  static constexpr const char* A_SOUND = "sound";
  static constexpr const char* A_ACTION = "action";
  static constexpr const char* A_HIDE = "hide";
  static constexpr const char* A_AUTO_TWEEN = "autoTween";
  // A frame read by TransformFrameReader without this key keeps 10.
  static constexpr const char* A_TWEEN_EASING = "tweenEasing";
  static constexpr const char* A_TWEEN_ROTATE = "tweenRotate";
  static constexpr const char* A_TWEEN_SCALE = "tweenScale";
  static constexpr const char* A_DISPLAY_INDEX = "displayIndex";
  static constexpr const char* A_Z_ORDER = "z";
  static constexpr const char* A_BLENDMODE = "blendMode";
  static constexpr const char* A_WIDTH = "width";
  static constexpr const char* A_HEIGHT = "height";
  static constexpr const char* A_INHERIT_SCALE = "inheritScale";
  static constexpr const char* A_INHERIT_ROTATION = "inheritRotation";
  static constexpr const char* A_X = "x";
  static constexpr const char* A_Y = "y";
  // Skews are degrees in the file and radians in RigTransform; TransformReader converts them.
  static constexpr const char* A_SKEW_X = "skX";
  static constexpr const char* A_SKEW_Y = "skY";
  static constexpr const char* A_SCALE_X = "scX";
  static constexpr const char* A_SCALE_Y = "scY";
  // The pivot keys occur at two levels: in a timeline they set originPivot, in a transform object
  // the pivot given to TransformReader.
  static constexpr const char* A_PIVOT_X = "pX";
  static constexpr const char* A_PIVOT_Y = "pY";
  // Offsets end in a capital letter O and multipliers in M. ColorTransformUtil works on the
  // multipliers alone.
  static constexpr const char* A_ALPHA_OFFSET = "aO";
  static constexpr const char* A_RED_OFFSET = "rO";
  static constexpr const char* A_GREEN_OFFSET = "gO";
  static constexpr const char* A_BLUE_OFFSET = "bO";
  static constexpr const char* A_ALPHA_MULTIPLIER = "aM";
  static constexpr const char* A_RED_MULTIPLIER = "rM";
  static constexpr const char* A_GREEN_MULTIPLIER = "gM";
  static constexpr const char* A_BLUE_MULTIPLIER = "bM";
  static constexpr const char* A_CURVE = "curve";
  // Read from the frame itself, whereas scX belongs to the transform object inside it.
  static constexpr const char* A_SCALE_X_OFFSET = "scXOffset";
  static constexpr const char* A_SCALE_Y_OFFSET = "scYOffset";
  static constexpr const char* A_SCALE_MODE = "scaleMode";
  static constexpr const char* A_FIXED_ROTATION = "fixedRotation";
};

}  // namespace rig::utils
