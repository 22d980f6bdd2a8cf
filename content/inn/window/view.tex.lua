-- The garden through the inn's window by day (see inn/view_look.lua).
return require("inn.view_look")(false)
