-- 客人5男, a customer: the bear.
return require("kit.template").template(require "cast.customers.template"("客人5男", "cast/bear"))
