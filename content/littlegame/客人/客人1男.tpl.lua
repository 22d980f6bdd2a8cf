-- 客人1男, a customer who comes with the mini-games: the frog.
return require("kit.template").template(require "cast.customers.template"("客人1男", "cast/frog"))
