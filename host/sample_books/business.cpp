/*
 * Makes up the vouchers of a trading company, with parties and amounts drawn from a seeded engine.
 * Opening gives the starting money and stock, after which repeated calls of Next walk through a
 * fixed round of voucher makers. The lines of a voucher are debit-positive and add up to zero.
 * Sale and Purchase remember their deal and raise the debt kept for it; Collection, Payment and
 * Return work on that memory, so they must come after the voucher they answer.
 */
#include "host/sample_books/business.h"

namespace talverin::sample {
namespace {

constexpr const char* kCash = "11050501";
constexpr const char* kBank = "11100501";
constexpr const char* kCustomers = "13050501";
constexpr const char* kStock = "14350501";
constexpr const char* kSuppliers = "22050501";
constexpr const char* kVatCharged = "24080501";
constexpr const char* kSales = "41352001";
constexpr const char* kCapital = "31050501";
constexpr int kVatRate = 19;
constexpr std::size_t kUnitOfProjects = 1;

Voucher Transfer(const char* type, std::string detail, Deal deal, const char* debited, const char* credited,
                 Amount value) {
  return {type, std::move(detail), std::move(deal), {{debited, value}, {credited, -value}}};
}

}  // namespace

std::vector<Voucher> Business::Opening(int lines) const {
  // Grows with the expected lines: 1,000 lines give 2,000 times 2,000,000 cents, or 40 million
  // pesos. The LL keeps the product out of int, which it would overflow.
  const Amount share = Amount::FromCents((lines + 1000LL) * 2'000'000);
  std::vector<Voucher> vouchers = {
      Transfer("AP", "Aporte de muebles", {}, "15240501", kCapital, share),
      Transfer("AP", "Base de caja", {}, kCash, kCapital, Amount::FromCents(500'000'000)),
      Transfer("AP", "Desembolso del crédito", {parties_.bank}, kBank, "21051001", share + share)};
  for (const Unit& unit : kUnits) {
    vouchers.push_back(Transfer("AP", "Aporte de los socios", {.unit = &unit}, kBank, kCapital, share));
  }
  for (std::size_t index = 0; index < kProducts.size(); ++index) {
    const Deal stock{.unit = &kUnits[index], .product = &kProducts[index]};
    vouchers.push_back(Transfer("AP", "Inventario inicial", stock, kStock, kCapital, share));
  }
  return vouchers;
}

Voucher Business::Next() {
  using Kind = Voucher (Business::*)();
  // Purchase and Sale stand first because Payment and Collection settle the last deal of their
  // side, which must exist by then.
  static constexpr Kind kRound[] = {&Business::Purchase, &Business::Sale,      &Business::Collection,
                                    &Business::Expense,  &Business::Sale,      &Business::Payroll,
                                    &Business::Payment,  &Business::Service,   &Business::Collection,
                                    &Business::Sale,     &Business::Adjustment};
  return (this->*kRound[turn_++ % std::size(kRound)])();
}

// A third party keeps to one cost centre and two products, as real ones do; that also keeps the balances few.
Deal Business::DealWith(const std::vector<std::string>& parties) {
  // Index 8 gives unit 2 and product 2 or 3, and index 5 gives unit 5 and product 1 or 2, all
  // counted from 0. The list must not be empty, since Below takes a remainder by its length.
  const auto index = dice_.Below(std::ssize(parties));
  const auto unit = index % kUnits.size();
  return {.third_party = parties[index],
          .unit = &kUnits[unit],
          .product = &kProducts[(unit + dice_.Below(2)) % kProducts.size()],
          .project = unit == kUnitOfProjects && dice_.OneIn(2) ? dice_.Pick(kProjects) : ""};
}

Voucher Business::Sale() {
  const Deal& deal = last_sale_ = DealWith(parties_.customers);
  const Amount price = dice_.Pesos(800'000, 9'000'000);
  const Amount vat = price.Percent(kVatRate), cost = price.Percent(character_.cost_percent);
  return {"FV",
          std::string("Venta de ") + deal.product->name,
          deal,
          {{kCustomers, Owe(deal, price + vat)},
           {kSales, -price},
           {kVatCharged, -vat},
           {"61352001", cost},
           {kStock, -cost}}};
}

// Leaves last_sale_ alone, so the collection that follows in the round still pays towards the sale
// before it.
Voucher Business::Service() {
  const Deal deal = DealWith(parties_.customers);
  const Amount price = dice_.Pesos(300'000, 2'500'000), vat = price.Percent(kVatRate);
  return {"FV",
          "Instalación en obra",
          deal,
          {{kCustomers, Owe(deal, price + vat)}, {"41555001", -price}, {kVatCharged, -vat}}};
}

// Comes right after a sale, as the round puts Sale before Adjustment. That sale adds at least
// 952,000 to the debt and a return takes off at most 476,000, so the customer's debt stays above
// zero.
Voucher Business::Return() {
  const Amount price = dice_.Pesos(50'000, 400'000), vat = price.Percent(kVatRate);
  return {"NC",
          "Devolución en ventas",
          last_sale_,
          {{kSales, price}, {kVatCharged, vat}, {kCustomers, Owe(last_sale_, -price - vat)}}};
}

Voucher Business::Collection() {
  return Transfer("RC", "Abono a facturas", last_sale_, dice_.OneIn(8) ? kCash : kBank, kCustomers,
                  Settle(last_sale_));
}

Voucher Business::Purchase() {
  const Deal& deal = last_purchase_ = DealWith(parties_.suppliers);
  const Amount cost = dice_.Pesos(9'000'000, 21'000'000).Percent(character_.cost_percent);
  const Amount vat = cost.Percent(kVatRate), withheld = cost.Percent(2.5);
  // A cost of 10,000,000 owes the supplier 11,650,000: 1,900,000 of VAT is added and 250,000
  // withheld. Owe records the debt as positive, and the minus sign posts it as a credit.
  return {"FC",
          std::string("Compra de ") + deal.product->name,
          deal,
          {{kStock, cost},
           {"24080502", vat},
           {"23654001", -withheld},
           {kSuppliers, -Owe(deal, cost + vat - withheld)}}};
}

Voucher Business::Payment() {
  return Transfer("CE", "Pago a proveedor", last_purchase_, kSuppliers, kBank, Settle(last_purchase_));
}

Voucher Business::Payroll() {
  const Deal deal = DealWith(parties_.employees);
  const Amount wage = dice_.Pesos(1'300'000, 3'200'000), contributions = wage.Percent(8);
  // A wage of 2,000,000 puts 160,000 into contributions and takes 1,840,000 from the bank.
  return {"NM",
          "Pago de nómina",
          deal,
          {{dice_.OneIn(3) ? "72050601" : "51050601", wage},
           {"23700501", -contributions},
           {kBank, contributions - wage}}};
}

Voucher Business::Expense() {
  constexpr std::pair<const char*, const char*> kExpenses[] = {{"51201001", "Arriendo del mes"},
                                                               {"51353001", "Factura de energía"},
                                                               {"52355001", "Flete de un despacho"},
                                                               {"52356001", "Campaña de temporada"},
                                                               {"81050501", "Donación"}};
  // Takes one off the length for a company that does not donate, so the donation must stay last in
  // the list. InsertChart leaves such a company without that account.
  const auto& [account, detail] = kExpenses[expense_turn_++ % (std::size(kExpenses) - !character_.donates)];
  const Deal deal = DealWith(parties_.suppliers);
  return Transfer("CE", detail, deal, account, kBank, dice_.Pesos(200'000, 2'400'000));
}

Voucher Business::Adjustment() {
  const Amount value = dice_.Pesos(20'000, 300'000);
  switch (adjustment_turn_++ % 4) {
    case 0: return Transfer("NC", "Rendimientos financieros", {parties_.bank}, kBank, "42100501", value);
    case 1: return Transfer("NC", "Comisiones del banco", {parties_.bank}, "53050501", kBank, value);
    case 2: return Transfer("NC", "Depreciación", {}, "51601501", "15921501", value);
    default: return Return();
  }
}

Amount Business::Owe(const Deal& deal, Amount amount) {
  debts_[{deal.third_party, deal.project}] += amount;
  return amount;
}

// Pays 60 to 94 % of the debt and returns the payment as a positive amount. On a debt of 1,190,000
// at 70 %, Owe books -833,000, the result is 833,000 and 357,000 remains.
Amount Business::Settle(const Deal& deal) {
  return -Owe(deal, -debts_[{deal.third_party, deal.project}].Percent(60 + dice_.Below(35)));
}

}  // namespace talverin::sample
