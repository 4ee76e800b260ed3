// @vitest-environment jsdom
// An arrival once entered: what becomes of the shortage, and whether it may still be corrected.
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import type { BonVu } from '../../domaine';
import { chargerLeDomaineConstruit } from '../../essais/domaine';
import { ArriveeALaStation, type ProprietesArrivee } from './ArriveeALaStation';

beforeAll(chargerLeDomaineConstruit);
afterEach(cleanup);

const bon = (colonnes: Partial<BonVu>): BonVu =>
  ({
    id: 'b1',
    quantite_litres: 30000,
    charge_le: '2026-11-09T08:00:00.000Z',
    charge_litres: 30000,
    livre_signe_le: null,
    arrivee_saisie_le: '2026-11-09T15:00:00.000Z',
    manquant_litres: 0,
    contre_plein_litres: 0,
    contre_plein_regle_sur_place: 0,
    ...colonnes,
  }) as BonVu;

const montrer = (proprietes: Partial<ProprietesArrivee> & { bon: BonVu }) =>
  render(<ArriveeALaStation factureDuTransporteur={null} surUneFacture={false} saisie {...proprietes} />);
const sousLeManquant = () => document.querySelector('.chiffres-de-l-arrivee .sous')?.textContent;

describe('ArriveeALaStation, entered', () => {
  it.each([
    ['a counter-fill on a carrier invoice says it is deducted from it', { manquant_litres: 300, contre_plein_litres: 300 }, 'F-118', /^Contre-plein de 300\sL, déduit de la facture F-118$/],
    ['a shortage settled with the manager holds nothing back', { manquant_litres: 300, contre_plein_regle_sur_place: 1 }, null, /^Réglé sur place au gérant$/],
    ['a shortage without counter-fill says so', { manquant_litres: 300 }, null, /^Manquant sans contre-plein$/],
    ['no shortage', {}, null, /^Aucun manquant$/],
  ])('%s', (_, colonnes, facture, attendu) => {
    montrer({ bon: bon(colonnes), factureDuTransporteur: facture });
    expect(sousLeManquant()).toMatch(attendu);
  });

  it('offers its correction until an invoice carries the note, and only with the entry level', () => {
    montrer({ bon: bon({}) });
    expect(screen.queryByRole('button', { name: "Corriger l'arrivée" })).not.toBeNull();
    cleanup();
    montrer({ bon: bon({}), surUneFacture: true });
    expect(screen.queryByRole('button', { name: "Corriger l'arrivée" })).toBeNull();
    expect(screen.getByText("L'arrivée ne se corrige plus : le bon de livraison est sur une facture.")).toBeTruthy();
    cleanup();
    montrer({ bon: bon({}), saisie: false });
    expect(screen.queryByRole('button', { name: "Corriger l'arrivée" })).toBeNull();
  });
});
