// The marketer's phone home: the two products' open litres, the alerts, the month's equalisation, the
// invoices due by the reminder's limit and the notes in progress, shown once the sommiers, the
// equalisation and the near invoices are read.
import { Icone } from '../../design';
import { Carte, Ligne, LigneAlerte, TitreCache, Tuile } from '../../design/telephone';
import { M } from '../adresses';
import { CarteAlertes } from './CarteAlertes';
import { LignesDesBonsEnCours } from './LigneDeBon';
import { TuileFactures, TuilePerequation } from './tuiles';
import { useBonsEnCours, useFacturesProches, usePerequationDuMois, useProduitsEnSommiers } from './lectures';
import './telephone.css';

const PRODUITS = [
  { id: 'essence', titre: 'Essence', couleur: 'pe' },
  { id: 'gasoil', titre: 'Gasoil', couleur: 'al' },
] as const;

export function AccueilTelephone() {
  const produits = useProduitsEnSommiers();
  const perequation = usePerequationDuMois();
  const factures = useFacturesProches();
  const bons = useBonsEnCours();
  const titre = <TitreCache titre="Accueil" />;
  if (!produits || !perequation || !factures) return titre;
  return (
    <div className="ecran-du-telephone">
      {titre}
      <div className="tuiles-des-produits">
        {PRODUITS.map(({ id, titre, couleur }) => {
          const produit = produits[id];
          return (
            <Tuile
              key={id}
              couleur={couleur}
              titre={titre}
              valeur={produit?.litres ?? '0'}
              unite="L"
              vers={M.sommiersChoisis({ produit: id })}
              droite={
                produit?.bas && (
                  <span className="produit-bas">
                    <Icone nom="alerte" />
                    Bas
                  </span>
                )
              }
            />
          );
        })}
      </div>
      <CarteAlertes />
      <TuilePerequation perequation={perequation} sous={perequation.sous} />
      <TuileFactures factures={factures}>
        {factures.enRetard && <LigneAlerte icone="attention">{factures.enRetard}</LigneAlerte>}
      </TuileFactures>
      <Carte titre="Bons de livraison en cours" nombre={bons?.nombre ?? 0}>
        {bons?.nombre === 0 && <Ligne titre="Aucun bon de livraison" />}
        {bons && <LignesDesBonsEnCours lignes={bons.lignes} />}
      </Carte>
    </div>
  );
}
