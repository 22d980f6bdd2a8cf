-- The ceremony camera's move at level 2, until the cut to the applause 17.533 s in.
return require("outside.grow").cameraClip(2, 17.533)
