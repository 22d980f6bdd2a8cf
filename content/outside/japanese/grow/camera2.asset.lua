-- The ceremony camera's move round the inn at level 2, until the cut to the applause 16.833 s in.
return require("outside.grow").cameraClip(2, 16.833)
