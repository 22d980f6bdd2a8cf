-- 客人10女, a guest of the inn who comes with its package: the mouse in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人10女", "cast/customers/japaneserestaurant/mouse"))
