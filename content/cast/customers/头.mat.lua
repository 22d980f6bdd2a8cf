-- The customers' head skin: its own material, so an angry customer's face can flush red.
return {}
