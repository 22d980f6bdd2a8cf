-- The ceremony camera's move round the inn at level 4, until the cut to the applause 13 s in.
return require("outside.grow").cameraClip(4, 13)
