-- The garden through the inn's window at dusk, while the room is cleaned (see inn/view_look.lua).
return require("inn.view_look")(true)
