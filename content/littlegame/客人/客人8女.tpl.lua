-- 客人8女, a customer who comes with the mini-games: the duck.
return require("kit.template").template(require "cast.customers.template"("客人8女", "cast/duck"))
