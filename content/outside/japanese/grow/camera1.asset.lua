-- The ceremony camera's move round the inn at level 1, until the cut to the applause 11.633 s in.
return require("outside.grow").cameraClip(1, 11.633)
