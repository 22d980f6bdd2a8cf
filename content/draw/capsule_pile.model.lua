-- The heap of capsules in the machine's cage, which tumbles while the crank turns.
local kit = require "kit"
return kit.model { require("draw.parts").pile(), quality = .45 }
