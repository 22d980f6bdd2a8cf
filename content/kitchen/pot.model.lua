-- The red cooking pot, 28 cm across its handles.
local kit = require "kit"
return kit.model { kit.kitchen.pot {} }
