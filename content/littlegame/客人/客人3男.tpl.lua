-- 客人3男, a customer who comes with the mini-games: the elephant.
return require("kit.template").template(require "cast.customers.template"("客人3男", "cast/elephant"))
