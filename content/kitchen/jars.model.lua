-- Three jars on the back of the worktop: orange, green and purple.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model {
  kit.place({ -.13, 0, 0 }, parts.jar(0xff8a3c, .15)), kit.place({ 0, 0, .01 }, parts.jar(0x8ad04c, .12)),
  kit.place({ .13, 0, 0 }, parts.jar(0xb07be0, .16)),
}
