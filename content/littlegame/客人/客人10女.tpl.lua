-- 客人10女, a customer who comes with the mini-games: the mouse.
return require("kit.template").template(require "cast.customers.template"("客人10女", "cast/mouse"))
