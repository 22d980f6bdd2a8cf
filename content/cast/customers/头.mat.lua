-- The customers' head skin: its own material, so an angry customer's face can flush red.
return { colors = { _Color = { 1, 1, 1, 1 } } }
